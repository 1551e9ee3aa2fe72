/*
 * Spells the outcome in a centred row of tiles and puts the answer and its definition on a plate
 * below. fichasDeResultado lays the row and, for a victory, sets a timer for the waves;
 * letreroResultado adds the answer to the same group. Tiles and answer are created at once but out
 * of sight, and delayed tweens or a timer reveal them.
 */
#include "online/M/letrero_resultado.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "shell/justify.hpp"
#include "solo/tablero.hpp"

namespace online {
namespace {

constexpr double kFila = 340;
constexpr double kEntreFichas = 40;
constexpr Size kFicha{45, 58.5};
constexpr double kMargen = 14;  // a row that would come closer to the sides shrinks
// At 1300 ms apart, the waves go on for about 65 s.
constexpr int kOlas = 50;
constexpr double kAltoDePista = 112;  // a longer definition shrinks

// A board under the row, so that the tiles stand out from the arena's props behind them.
void ponTablon(App& app, const Group& grupo, Size fila, Millis espera) {
    const Image tablon = grupo.image({.file = "botones/rectangulo.png",
                                      .size = {fila.w + 14, fila.h + 16},
                                      .at = {app.centro.x, kFila},
                                      .tint = {0.45, 0.26, 0.13},
                                      .alpha = 0});
    app.manager.to(tablon, {.alpha = 0.85, .time = 300ms, .delay = espera});
}

std::vector<Image> ponFichas(App& app, const Group& grupo, std::string_view palabra, Millis espera) {
    std::vector<Image> fichas;
    // Counts bytes, and the loop below cuts the word byte by byte, which suits the two plain ASCII
    // words passed in.
    const auto letras = static_cast<double>(palabra.size());
    // On a width of 320, eight letters get (320 - 28) / 320 = 0.9125, a step of 36.5 and a first
    // tile centred at 32.25. Seven letters would get 1.04 and so stay at full size.
    const double escala = std::min(1.0, (app.W - 2 * kMargen) / (kEntreFichas * letras));
    const double paso = kEntreFichas * escala;
    ponTablon(app, grupo, {paso * (letras - 1) + kFicha.w * escala, kFicha.h * escala}, espera);
    Vec at{app.centro.x - paso * (letras - 1) / 2, kFila};
    for (const char letra : palabra) {
        fichas.push_back(
            grupo.image({.file = "espacioletranew3.png", .size = kFicha * escala, .at = at, .alpha = 0}));
        const Text texto = grupo.text({.text = {letra},
                                       .font = fuente,
                                       .size = 26 * escala,
                                       .at = at,
                                       .color = grey(0.2),
                                       .embossed = true,
                                       .alpha = 0});
        // Raised before its use, so the board comes first and the tiles follow 50 ms apart: from a
        // wait of 100 ms, the first starts at 150 ms and the eighth at 500 ms.
        espera += 50ms;
        app.manager.to(fichas.back(), {.alpha = 1, .time = 300ms, .delay = espera});
        app.manager.to(texto, {.alpha = 1, .time = 300ms, .delay = espera});
        at.x += paso;
    }
    return fichas;
}

void ondula(App& app, const Group& grupo, const std::vector<Image>& fichas) {
    // Group and tiles are captured by value, as the callbacks run long after the caller's vector
    // is gone. Eight hops 50 ms apart are all begun well before the next wave at 1300 ms.
    app.manager.repeat(kOlas, 1300ms, grupo, [&app, grupo, fichas](int) {
        app.manager.repeat(static_cast<int>(fichas.size()), 50ms, grupo, [&app, fichas](int numero) {
            const Image& ficha = fichas.at(numero - 1);
            // The row's own height is passed and not the tile's current one, which may be off the
            // row in mid-hop.
            solo::saltaFicha(app, app.manager, ficha, {ficha.x(), kFila});
        });
    });
}

void ponRespuesta(App& app, const Group& grupo, const Letrero& letrero) {
    const Group respuesta = grupo.group();
    respuesta.text({.text = '"' + letrero.palabra + '"',
                    .font = fuente,
                    .size = 18,
                    .at = {app.centro.x, 390},
                    .color = kBlack,
                    .maxWidth = 300,
                    .embossed = true});
    const Group pista = shell::justifyFull(app, respuesta,
                                           {.text = letrero.pista,
                                            .maxWidth = 300,
                                            .maxHeight = kAltoDePista,
                                            .font = fuente,
                                            .fontSize = 11,
                                            .fillColor = {0.25, 0.13, 0.06}});
    pista.setPosition({app.centro.x - pista.width() / 2, 400});
    // Needs both texts in place, since the plate is measured from them.
    ponPlaca(respuesta);
    respuesta.setVisible(false);
    app.manager.after(1000ms, respuesta, [respuesta] { respuesta.setVisible(true); });
}

}  // namespace

void ponPlaca(const Group& textos) {
    // Measured before the plate exists, so that it does not count itself. The bounds are in the
    // parent's coordinates, hence the group's position is taken off below. The width is fixed at
    // 314, which leaves 7 on either side of a text 300 wide.
    const Bounds escrito = textos.bounds();
    textos
        .image({.file = "botones/rectangulo.png",
                .size = {314, escrito.height() + 10},
                .at = escrito.centre() - textos.position() + Vec{0, 2},
                .tint = {1, 0.95, 0.82},
                .alpha = 0.92})
        .toBack();
}

Group fichasDeResultado(App& app, const Group& padre, Resultado resultado, Millis espera, Millis olas) {
    const Group grupo = padre.group();
    const bool victoria = resultado == Resultado::Victoria;
    const std::vector<Image> fichas = ponFichas(app, grupo, victoria ? "VICTORIA" : "DERROTA", espera);
    // The wait counts from this call and not from the last tile, so it has to outlast their entry:
    // letreroResultado gives 3500 ms, while its eighth tile is in at 800 ms.
    if (victoria) app.manager.after(olas, grupo, [&app, grupo, fichas] { ondula(app, grupo, fichas); });
    return grupo;
}

Group letreroResultado(App& app, const Group& padre, const Letrero& letrero) {
    const Group grupo = fichasDeResultado(app, padre, letrero.resultado, 100ms, 3500ms);
    ponRespuesta(app, grupo, letrero);
    return grupo;
}

}  // namespace online
