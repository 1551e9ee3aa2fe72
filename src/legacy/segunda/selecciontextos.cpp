/*
 * Shows a board of nine gestures and a set of phrases at the foot of the screen, and hands the one
 * touched to `envia`. Both sets are laid out by the same grid arithmetic, which centres each row
 * on the board. A piece sends as soon as the finger goes down and leaves the board open. A sheet
 * over the whole screen, under the board, takes the touches that close it.
 */
#include "legacy/segunda/selecciontextos.hpp"

#include <algorithm>
#include <array>

namespace legacy::segunda::selecciontextos {
namespace {

constexpr Size kTablon{310, 230};
constexpr int kGestos = 9;
constexpr std::array kFrases{"¡Hola!",
                             "jajajaj",
                             "KLK",
                             "Dime a Ve",
                             "Ya!",
                             "LOL",
                             "Tranki",
                             "Bien",
                             "Gracias",
                             "Tato",
                             "Burlao!",
                             "Psa!",
                             "Te voy a\nGanar!",
                             "Chequea\nAhora!",
                             "¡Son Mudo!\n¡Ahora!",
                             "¡Faia!\n¡Faia!"};

// Centred rows; a short last row may spread over the same width.
struct Rejilla {
    int total;
    int columnas;
    double arriba;
    Size celda;

    // The division drops the remainder, giving the first index of the row. With 9 pieces in 5
    // columns, index 7 is in the row that starts at 5, which holds min(5, 9 - 5) = 4.
    int enLaFila(int indice) const { return std::min(columnas, total - indice / columnas * columnas); }
    // Gives the centre of a piece. Gesture 7 is third of four, so x is 54 * (2 - 1.5) = 27 and y
    // is -79 + 46 = -33.
    Vec sitio(int indice, double ancho) const {
        const int fila = indice / columnas;
        return {ancho * (indice % columnas - (enLaFila(indice) - 1) / 2.0), arriba + celda.h * fila};
    }
};

void enviaAlTocar(const Group& pieza, Callback envia) {
    const auto reposa = [pieza] { pieza.setScale(1); };
    const auto toca = [pieza, envia = std::move(envia)] {
        pieza.setScale(1.15);
        envia();
    };
    // A cancelled touch must restore the size as well, or the piece would stay enlarged.
    pieza.onPress({.began = toca, .released = reposa, .cancelled = reposa});
}

void ponGestos(const Group& tablon, const std::function<void(const online::Nubecita&)>& envia) {
    constexpr Rejilla rejilla{.total = kGestos, .columnas = 5, .arriba = -79, .celda = {54, 46}};
    for (int indice = 0; indice < kGestos; ++indice) {
        // The gestures are numbered from 1, the grid from 0.
        const auto gesto = static_cast<Gesto>(indice + 1);
        const Group pieza = tablon.group(rejilla.sitio(indice, rejilla.celda.w));
        pieza.image({.file = "slotcirculo.png", .size = {44, 44}, .alpha = 0.5});
        pieza.image({.file = ui::imagenDeGesto(gesto), .size = ui::kTamanoDeCara * 0.44});
        // `envia` is captured as a copy, because the reference received here need not last until
        // the touch.
        enviaAlTocar(pieza, [envia, gesto] { envia({.im = gesto}); });
    }
}

void ponFrases(const Group& tablon, const std::function<void(const online::Nubecita&)>& envia) {
    // Up to 18 phrases fill three rows. A fourth row would be centred at 13 + 3 * 34 = 115, right
    // on the lower edge of the board.
    constexpr Rejilla rejilla{.total = kFrases.size(), .columnas = 6, .arriba = 13, .celda = {47.5, 34}};
    for (int indice = 0; indice < rejilla.total; ++indice) {
        const char* frase = kFrases.at(indice);
        // Each row is 285 wide in all. The 16 phrases leave 4 in the last row, so those get 285 /
        // 4 = 71.25 each instead of 47.5.
        const double ancho = rejilla.celda.w * rejilla.columnas / rejilla.enLaFila(indice);
        const Group pieza = tablon.group(rejilla.sitio(indice, ancho));
        pieza.image({.file = "botones/messageboardbutton00.png", .size = {ancho - 2, 30}});
        pieza.text({.text = frase, .font = fuente, .size = 9, .maxWidth = ancho - 13, .embossed = true});
        enviaAlTocar(pieza, [envia, frase] { envia({.titulo = frase}); });
    }
}

}  // namespace

void nuevo(App& app, const Group& padre, const std::function<void(const online::Nubecita&)>& envia) {
    const Group panel = padre.group();
    panel.rect({.size = {app.W, app.H}, .at = app.centro, .color = kBlack, .alpha = 0.01})
        .onPress({.released = [panel] { panel.remove(); }});

    const Group tablon = panel.group({app.centro.x, app.H - kTablon.h / 2 - 3});
    // The board keeps its touches to itself; otherwise a tap between two pieces would reach the
    // sheet below and close everything.
    tablon.image({.file = "selecciontextos.png", .size = kTablon}).swallowTouches();
    ponGestos(tablon, envia);
    ponFrases(tablon, envia);

    panel.setAlpha(0);
    app.manager.to(panel, {.alpha = 1, .time = 200ms});
}

}  // namespace legacy::segunda::selecciontextos
