/*
 * Works out a centre and a scale for each letter of an answer already split into rows. medidaDe
 * settles each row's scale and starting x, and coloca walks the row from there, skipping blanks.
 */
#include "solo/distribucionletras.hpp"

namespace solo::distribucionletras {
namespace {

constexpr double kAnchoDeDiseno = 320;
constexpr double kAnchoMaximo = 316;
// A blank leaves a gap this much narrower than a tile.
constexpr double kRecorteDeBlanco = 10;

struct Medida {
    double escala;
    double origen;
};

// Rows of up to 15 come from the table; an empty one makes `at` throw. A row of 16 without blanks
// gets a step of 19.75, and its first tile starts at x = 2.
Medida medidaDe(const Fila& fila, const Tabla& tabla) {
    if (fila.size() <= tabla.escala.size()) {
        return {tabla.escala.at(fila.size() - 1), tabla.origen.at(fila.size() - 1)};
    }
    const double recorte = fila.find(U' ') == Fila::npos ? 0 : kRecorteDeBlanco;
    const double paso = (kAnchoMaximo + recorte) / static_cast<double>(fila.size());
    return {paso / kFicha.w, (kAnchoDeDiseno - kAnchoMaximo - paso) / 2};
}

}  // namespace

std::vector<Casilla> coloca(const std::vector<Fila>& filas, const Tabla& tabla, double y0) {
    std::vector<Casilla> casillas;
    double y = y0;
    for (int numero = 0; const Fila& fila : filas) {
        const auto [escala, origen] = medidaDe(fila, tabla);
        const platform::Size ficha = kFicha * escala;
        // Half of each row's own height goes before and after its line, so rows of different
        // scales meet edge to edge.
        if (numero > 0) y += ficha.h / 2;

        double recorte = 0;
        for (int puesto = 1; const char32_t letra : fila) {
            const double x = origen + ficha.w * puesto++ - recorte;
            if (letra == U' ') {
                // Set and not added up, to match the single cut that medidaDe allows for.
                recorte = kRecorteDeBlanco;
            } else {
                casillas.push_back({letra, numero, escala, {x, y - kAlzado}});
            }
        }
        y += ficha.h / 2;
        ++numero;
    }
    return casillas;
}

double alturaSolo(int palabras, double alto) {
    // On a screen 480 high: 310 for one word, 280 for two, 220 for more.
    return alto / 2 + (palabras == 1 ? 70 : palabras == 2 ? 40 : -20);
}

}  // namespace solo::distribucionletras
