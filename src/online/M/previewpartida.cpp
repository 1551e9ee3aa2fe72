/*
 * Builds the card that covers the wait before a match and calls back when its countdown ends. The
 * function nuevo makes an outer group, which it returns, and an inner one that fades in and holds
 * the dimmed background, the card and the teaser. The pot and the countdown then run by themselves
 * on timers of app.manager, with no state in common: the pot is full after about 4.2 s, well
 * before the countdown ends at about 7.6 s.
 */
#include "online/M/previewpartida.hpp"

#include <array>

#include "online/M/retrato.hpp"
#include "shell/justify.hpp"
#include "ui/boton.hpp"
#include "ui/numeros.hpp"
#include "ui/paneles.hpp"

namespace online::previewpartida {
namespace {

// The order is the numbering: ponAdelanto shows the entry at categoriajuego - 1, so category 1
// gives the first name and category 10 the last. A word list added to common::buscaCategoria needs
// its entry here too, or at() throws std::out_of_range.
constexpr std::array kCategorias{"Diccionario Dominicano",
                                 "Geografía",
                                 "Deportes",
                                 "Personajes Históricos",
                                 "Reino Animal",
                                 "Arte y Entretenimiento",
                                 "Medicina",
                                 "Tecnología",
                                 "Gramática",
                                 "De todo un poco"};

constexpr Color kOroViejo{0.5, 0.33, 0.02};
constexpr Color kVerde{0.1, 0.45, 0.05};
constexpr Color kMarron{0.25, 0.13, 0.06};

// From the card's centre.
constexpr double kColumna = 65;
// Photos, badge and countdown ring take their height from this row, so they move together.
constexpr double kFilaDeFotos = -42;
constexpr Vec kSitioDelBote{0, 8};

constexpr int kSegundos = 10;
constexpr int kTicksPorSegundo = 2;
// Must stay even, since each bet counts half of the steps. With 21, the two halves would be 10 and
// 10, and the last step, the one that shows the exact pot, would never come.
constexpr int kPasosDelBote = 20;

void ponTitulo(const Group& carta) {
    // The pale copy is drawn first, one unit to the right and below, so that the dark gold one
    // covers it and leaves a light edge.
    for (const auto& [color, at] : {std::pair{grey(1, 0.8), Vec{1, -138}}, {kOroViejo, Vec{0, -139}}}) {
        carta.text({.text = "¡PREPÁRATE!", .font = fuente, .size = 22, .at = at, .color = color});
    }
}

void ponHistorial(const Group& banda, const DatosJugador& jugador) {
    banda.image({.file = "turno.png", .size = {105.6, 20.8}, .tint = {0.75, 1, 0.75}});
    banda.rect({.size = {0.75, 12}, .color = grey(1, 0.5)});
    // The figure is centred 21 to the right of its icon and at most 24 wide. The wins thus span
    // -27 to -3 and stay left of the divider at 0, and the losses span 20 to 44, inside the band's
    // half width of 52.8.
    const auto cuenta = [&](const char* icono, double x, std::int64_t partidas, Color color) {
        banda.image({.file = icono, .size = {17, 17.5}, .at = {x, 0}});
        banda.text({.text = std::to_string(partidas),
                    .font = fuente,
                    .size = 9,
                    .at = {x + 21, 0},
                    .color = color,
                    .maxWidth = 24});
    };
    cuenta("top/06.png", -36, jugador.ganados, {0.5, 1, 0.4});
    cuenta("top/07.png", 11, jugador.perdidos, {1, 0.5, 0.45});
}

void ponColumna(App& app, const Group& carta, const DatosJugador& jugador, double x) {
    carta.text({.text = jugador.nombre,
                .font = fuente,
                .size = 12,
                .at = {x, -109},
                .box = {112, 16},
                .middle = true});
    ponHistorial(carta.group({x, -89}), jugador);
    ponRetrato(app, carta, {.usuario = jugador.usuario, .at = {x, kFilaDeFotos}, .foto = 45, .aro = 64.05});
}

// Each player's bet glides into the pot, and half of the pot is counted as it arrives.
void reuneApuestas(App& app, const Group& carta, std::int64_t apuesta) {
    const Text cifra =
        carta.text({.font = fuente, .size = 16, .at = kSitioDelBote, .color = kVerde, .embossed = true});
    // The amount per step is rounded to the nearest whole coin, so the last step shows the pot
    // itself and not a product. With a bet of 125 the pot is 250 and a step is (250 + 10) / 20 =
    // 13: step 10 shows 130, step 19 shows 247 and step 20 shows 250.
    const auto cuenta = [&app, cifra, bote = 2 * apuesta](int paso) {
        const std::int64_t porPaso = (bote + kPasosDelBote / 2) / kPasosDelBote;
        cifra.setText(ui::formato(paso == kPasosDelBote ? bote : paso * porPaso));
        ui::pop(app, cifra, 1.1, 50ms);
    };
    // `contados` is the number of steps already counted when this bet arrives: 0 for the first,
    // which plays steps 1 to 10, and 10 for the second, which plays 11 to 20.
    const auto apuestaDe = [&](double x, Millis delay, int contados) {
        const Text etiqueta = carta.text({.text = "Apuesta\n" + ui::formato(apuesta),
                                          .font = fuente,
                                          .size = 10,
                                          .at = {x, kSitioDelBote.y},
                                          .color = kVerde});
        const auto llega = [&app, etiqueta, cifra, cuenta, contados] {
            etiqueta.setVisible(false);
            app.manager.repeat(kPasosDelBote / 2, 60ms, cifra, [=](int tick) { cuenta(contados + tick); });
        };
        app.manager.to(etiqueta, {.x = kSitioDelBote.x, .time = 600ms, .delay = delay, .then = llega});
        // The second one fades on its way, or it would run into the figure that is already there.
        if (contados > 0) app.manager.to(etiqueta, {.alpha = 0, .time = 300ms, .delay = delay + 100ms});
    };
    // The delays keep the two counts apart. The first label arrives at 2.6 s and counts for 10
    // ticks of 60 ms, until 3.2 s; the second arrives at 3.6 s. If they overlapped, the figure
    // would jump back and forth.
    apuestaDe(-kColumna, 2000ms, 0);
    apuestaDe(kColumna, 3000ms, kPasosDelBote / 2);
}

// Its blank is a no-break one, so that the dots never start a line.
constexpr const char* kSuspensivos = "\u00a0...";

void ponAdelanto(App& app, const Group& grupo, const DatosPartida& partida) {
    // A match whose category is no word list's number shows no name, only the start of the clue.
    if (common::buscaCategoria(partida.categoriajuego)) {
        grupo.text({.text = kCategorias.at(partida.categoriajuego - 1),
                    .font = fuente,
                    .size = 16,
                    .at = app.centro + Vec{0, 42},
                    .color = kBlack,
                    .embossed = true});
    }
    const Group frase = shell::justifyFull(app, grupo,
                                           {.text = common::primeraFrase(partida.pista) + kSuspensivos,
                                            .maxWidth = 240,
                                            .maxHeight = 72,
                                            .font = fuente,
                                            .fontSize = 10,
                                            .fillColor = kMarron});
    // The justified block is placed by its left edge, so it is moved back by half of its real
    // width, which may be less than the 240 allowed.
    frase.setPosition(app.centro + Vec{-frase.width() / 2, 58});
}

void cuentaAtras(App& app, const Group& carta, Callback alEmpezar) {
    const Image corona =
        carta.image({.file = "botones/28.png", .size = {45, 47.5}, .at = {0, kFilaDeFotos + 8}});
    const Text estado = carta.text({.text = "...Partida a punto de iniciar...",
                                    .font = fuente,
                                    .size = 10,
                                    .at = {0, 142},
                                    .color = kOroViejo});

    // Ticks are counted from 1. There are 20 of them, 380 ms apart, so a counted second lasts 760
    // ms.
    app.manager.repeat(kSegundos * kTicksPorSegundo, 380ms, carta, [=, &app](int tick) {
        app.manager.to(corona, {.scale = 0.95, .alpha = 0.75, .time = 250ms});
        app.manager.to(corona, {.scale = 1, .alpha = 1, .time = 250ms, .delay = 260ms});
        // Odd ticks only pulse the ring. The text changes on even ones: tick 2 announces 9
        // seconds, tick 18 announces 1 and tick 20 announces 0. Until tick 2 the opening text
        // stays.
        if (tick % kTicksPorSegundo != 0) return;

        const int quedan = kSegundos - tick / kTicksPorSegundo;
        estado.setText("...Partida inicia en " + std::to_string(quedan) + " segundos...");
        estado.setScale(1.1);
        estado.setAlpha(1);
        app.manager.to(estado, {.scale = 1, .alpha = 0.5, .time = 600ms});
        // Keep this last in the tick: the callback may remove the card, and with it the texts and
        // images used above.
        if (quedan == 0) alEmpezar();
    });
}

}  // namespace

Group nuevo(App& app, const Group& padre, const partidaDAT& data, bool sonamigos, Callback alEmpezar) {
    const Group grupo = padre.group();
    const Group fundido = grupo.group();
    // The fade works on the inner group, which leaves the alpha of the returned one to the caller.
    fundido.setAlpha(0);
    app.manager.to(fundido, {.alpha = 1, .time = 1000ms});
    ui::velo(app, fundido, 0.7, grey(0.2));

    const Group carta = fundido.group(app.centro);
    carta.image({.file = "papiro.png", .size = {304, 370.5}});
    ponTitulo(carta);
    ponColumna(app, carta, data.yo, -kColumna);
    ponColumna(app, carta, data.oponente, kColumna);
    ponInsigniaDeAmistad(carta, {kColumna + 23, kFilaDeFotos + 23}, sonamigos);
    reuneApuestas(app, carta, data.partida.apuesta);
    cuentaAtras(app, carta, std::move(alEmpezar));
    ponAdelanto(app, fundido, data.partida);
    return grupo;
}

}  // namespace online::previewpartida
