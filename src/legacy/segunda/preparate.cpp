/*
 * Shows the card that opens a match, with its emblem beating, and hands over to the caller when
 * the beats run out. The players' records are asked for meanwhile and filled in if they arrive;
 * the card does not wait for them.
 */
#include "legacy/segunda/preparate.hpp"

#include "legacy/carta.hpp"

namespace legacy::segunda::preparate {
namespace {

constexpr int kLatidos = 20;

void actualiza(const Carta::Cuentas& cuentas, const shell::Historial& historial) {
    cuentas.victorias.setText("VICTORIAS: " + std::to_string(historial.ganados));
    cuentas.derrotas.setText("DERROTAS: " + std::to_string(historial.perdidos));
}

void pideCuentas(App& app, const Carta& carta, const online::partidaDAT& data) {
    const auto alResponder = [carta](const auto& respuesta) {
        // The first record is taken as the player's and the second as the opponent's, in the order
        // asked. With fewer than two, the card's texts stay as they were.
        if (!respuesta.datos || respuesta.datos->size() < 2) return;
        actualiza(carta.mias, respuesta.datos->at(0));
        actualiza(carta.suyas, respuesta.datos->at(1));
    };
    app.servermanager.ganadosyperdidos(data.yo.usuario, data.oponente.usuario, alResponder);
}

void late(App& app, const Image& emblema) {
    app.manager.to(emblema, {.scale = 0.95, .alpha = 0.75, .time = 250ms});
    // Starts 10 ms after the shrinking ends, so the two never pull at the emblem together.
    app.manager.to(emblema, {.scale = 1, .alpha = 1, .time = 250ms, .delay = 260ms});
}

}  // namespace

void nuevo(App& app, const Group& padre, const online::partidaDAT& data, Callback alEmpezar) {
    const Group grupo = padre.group();
    const Carta carta = ponCarta(app, grupo, data,
                                 {.titulo = "¡PREPÁRATE!", .emblema = {"modomultijugador.png", {51, 49.5}}});
    pideCuentas(app, carta, data);
    app.manager.repeat(kLatidos, 500ms, grupo, [&app, grupo, carta, alEmpezar](int latido) {
        if (latido < kLatidos) return late(app, carta.emblema);
        // On beat 20 the card goes first, and then the board is built.
        grupo.remove();
        alEmpezar();
    });
}

}  // namespace legacy::segunda::preparate
