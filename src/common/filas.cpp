/*
 * Splits an answer into decoded words and joins neighbours, in their order, into at most three
 * rows. Up to five words take a layout that repartoFijo picks from their lengths and reparte
 * carries out; longer answers go to apretuja, which may give up. Lengths count decoded characters,
 * not bytes.
 */
#include "common/filas.hpp"

#include <algorithm>

#include "common/text.hpp"

namespace common {
namespace {

constexpr std::size_t kFilasMaximas = 3;

// How many words go on each row.
using Reparto = std::vector<int>;

std::vector<Fila> palabrasDe(std::string_view respuesta) {
    std::vector<Fila> palabras;
    for (const std::string& palabra : common::split(respuesta, ' ')) {
        if (!palabra.empty()) palabras.push_back(common::decode(palabra));
    }
    return palabras;
}

void une(Fila& fila, const Fila& mas) {
    if (!fila.empty()) fila += U' ';
    fila += mas;
}

// For one to five words.
Reparto repartoFijo(const std::vector<Fila>& palabras) {
    std::vector<std::size_t> pares;  // the length of each two neighbours together
    for (std::size_t i = 1; i < palabras.size(); ++i) {
        // The blank between the two is not counted, so a sum of 10 makes a row of 11.
        pares.push_back(palabras[i - 1].size() + palabras[i].size());
    }
    // True only for a strict minimum: a pair counts itself, so one equal rival makes two. With
    // sums 7, 7 and 9 neither 0 nor 1 qualifies, and the last return of the case decides.
    const auto esElMenor = [&](int par) {
        return std::ranges::count_if(pares, [&](std::size_t otro) { return otro <= pares[par]; }) == 1;
    };

    switch (palabras.size()) {
        case 1: return {1};
        case 2: return pares[0] <= 10 ? Reparto{2} : Reparto{1, 1};
        case 3:
            if (pares[0] <= 12) return {2, 1};
            return pares[1] < 12 ? Reparto{1, 2} : Reparto{1, 1, 1};
        case 4:
            if (esElMenor(0)) return pares[2] <= 12 ? Reparto{2, 2} : Reparto{2, 1, 1};
            if (esElMenor(1)) return {1, 2, 1};
            return pares[0] <= 12 ? Reparto{2, 2} : Reparto{1, 1, 2};
        default:
            if (esElMenor(0)) return pares[2] <= 14 ? Reparto{2, 2, 1} : Reparto{2, 1, 2};
            if (esElMenor(1)) return {1, 2, 2};
            return esElMenor(2) ? Reparto{2, 2, 1} : Reparto{2, 1, 2};
    }
}

std::vector<Fila> reparte(const std::vector<Fila>& palabras, const Reparto& reparto) {
    std::vector<Fila> filas;
    auto palabra = palabras.begin();
    for (const int cuantas : reparto) {
        Fila& fila = filas.emplace_back();
        // The counts must add up to the number of words, as each layout in repartoFijo does.
        for (int i = 0; i < cuantas; ++i) une(fila, *palabra++);
    }
    return filas;
}

// Each try packs the rows of the one before, with room for one character more.
std::vector<Fila> apretuja(std::vector<Fila> piezas) {
    for (std::size_t limite = 8; limite <= 14; ++limite) {
        std::vector<Fila> filas;
        for (const Fila& pieza : piezas) {
            // The sum leaves out the blank: at limit 8, pieces of 5 and 2 join into 8 characters,
            // while 5 and 3 stay apart. A piece longer than the limit still gets a row.
            if (filas.empty() || filas.back().size() + pieza.size() >= limite) filas.emplace_back();
            une(filas.back(), pieza);
        }
        if (filas.size() <= kFilasMaximas) return filas;
        // Words joined at a tighter limit are not parted again.
        piezas = std::move(filas);
    }
    return {};
}

}  // namespace

int cuentaPalabras(std::string_view respuesta) {
    return static_cast<int>(palabrasDe(respuesta).size());
}

std::vector<Fila> empaqueta(std::string_view respuesta) {
    const std::vector<Fila> palabras = palabrasDe(respuesta);
    if (palabras.empty()) return {};
    return palabras.size() <= 5 ? reparte(palabras, repartoFijo(palabras)) : apretuja(palabras);
}

}  // namespace common
