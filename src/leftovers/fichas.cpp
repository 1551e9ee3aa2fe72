/*
 * Splits an answer into one or two rows of tablets and then draws them. The layout is pure
 * arithmetic: coloca picks the rows and the measure, and colocaFila fits a row to the width. What
 * it returns goes to pon, which keeps the order, so a letter's index is the same in both lists.
 */
#include "leftovers/fichas.hpp"

#include <algorithm>

#include "common/text.hpp"

namespace leftovers::fichas {
namespace {

struct Medida {
    double paso;
    Size size;
    double cuerpo;
};

constexpr Medida kNormal{23.5, {51.2, 55.2}, 20};
constexpr Medida kPequena{20, {44.8, 48.3}, 17};
constexpr std::size_t kColumnas = 13;
constexpr std::size_t kMaximoNormal = 16;
constexpr double kSubida = 25;
constexpr double kEntreFilas = 30;

void colocaFila(std::vector<Casilla>& casillas, std::u32string_view fila, const Medida& medida, double ancho,
                double y) {
    // Centres start one step in, and half a step is kept after the last one. Thirteen normal
    // letters need 23.5 * 13.5 = 317.25, so a width of 300 shrinks them to about 0.95.
    const double escala = std::min(1.0, ancho / (medida.paso * (static_cast<double>(fila.size()) + 0.5)));
    for (int columna = 1; const char32_t letra : fila) {
        // The column advances on blanks too, which leaves a gap between words without a tablet.
        const Vec centro{medida.paso * escala * columna++, y};
        if (letra != U' ') casillas.push_back({letra, centro, medida.size * escala, medida.cuerpo * escala});
    }
}

}  // namespace

std::vector<Casilla> coloca(std::string_view respuesta, double ancho, double y0) {
    const std::u32string letras = common::decode(respuesta);
    // The last blank among the first 13 characters, so the upper row has at most 12.
    const std::size_t corte = letras.rfind(U' ', kColumnas - 1);
    std::vector<Casilla> casillas;
    if (letras.size() <= kColumnas) {
        colocaFila(casillas, letras, kNormal, ancho, y0);
    } else if (corte == std::u32string::npos) {
        // No blank early enough to break at: a single row of small tablets, shrunk further if it
        // must be.
        colocaFila(casillas, letras, kPequena, ancho, y0);
    } else {
        const Medida& medida = letras.size() > kMaximoNormal ? kPequena : kNormal;
        // The blank at the break belongs to neither row. They stand at y0 - 25 and y0 + 5, and
        // each is fitted to the width separately.
        colocaFila(casillas, letras.substr(0, corte), medida, ancho, y0 - kSubida);
        colocaFila(casillas, letras.substr(corte + 1), medida, ancho, y0 - kSubida + kEntreFilas);
    }
    return casillas;
}

std::vector<Text> pon(const Group& grupo, const std::vector<Casilla>& casillas) {
    std::vector<Text> letras;
    for (const Casilla& casilla : casillas) {
        grupo.image({.file = "spacio letra.png", .size = casilla.size, .at = casilla.centro});
        letras.push_back(grupo.text({.text = common::encode(casilla.letra),
                                     .font = fuente,
                                     .size = casilla.cuerpo,
                                     .at = casilla.centro,
                                     .color = kBlack}));
        letras.back().setVisible(false);
    }
    return letras;
}

}  // namespace leftovers::fichas
