/*
 * Keeps one guess: the answer's letters without blanks, the keys tried, and the tallies of tiles
 * found and misses. Only pulsa changes it after construction; ocultas works out the covered tiles
 * from the tried keys.
 */
#include "solo/adivinanza.hpp"

#include "common/text.hpp"

namespace solo {

char32_t teclaDe(char32_t letra) {
    constexpr std::u32string_view kAcentuadas = U"ÁÉÍÓÚÑ";
    constexpr std::u32string_view kLlanas = U"AEIOUN";
    const std::size_t sitio = kAcentuadas.find(letra);
    return sitio == std::u32string_view::npos ? letra : kLlanas[sitio];
}

Adivinanza::Adivinanza(std::string_view respuesta) : letras_(common::decode(respuesta)) {
    std::erase(letras_, U' ');
}

std::optional<Jugada> Adivinanza::pulsa(char32_t tecla) {
    // A repeated key must stop here, or its tiles would be counted twice and completa would go
    // wrong.
    if (usada(tecla) || completa()) return std::nullopt;
    usadas_ += tecla;

    // The accented partners from the left, and then the letter itself from the right.
    Jugada jugada;
    for (int ficha = 0; ficha < total(); ++ficha) {
        if (letras_[ficha] != tecla && teclaDeFicha(ficha) == tecla) jugada.fichas.push_back(ficha);
    }
    for (int ficha = total() - 1; ficha >= 0; --ficha) {
        if (letras_[ficha] != tecla) continue;
        jugada.fichas.push_back(ficha);
        // Going leftwards, the last one written is the leftmost: in MAMÁ, key A gives tiles 3 and
        // 1, with `primera` 1.
        jugada.primera = ficha;
    }

    encontradas_ += static_cast<int>(jugada.fichas.size());
    if (!jugada.acierto()) ++fallos_;
    return jugada;
}

std::vector<int> Adivinanza::ocultas() const {
    std::vector<int> fichas;
    for (int ficha = 0; ficha < total(); ++ficha) {
        if (!usada(teclaDeFicha(ficha))) fichas.push_back(ficha);
    }
    return fichas;
}

}  // namespace solo
