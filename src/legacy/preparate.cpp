/*
 * Shows the two players before a match, refreshes their records from the server and hands over
 * after a fixed count of beats. The card is drawn at once from the match data, so it never waits
 * for the server; a good reply only rewrites the four texts whose handles the card returns. The
 * beats, not the reply, decide when the match starts.
 */
#include "legacy/preparate.hpp"

#include "online/M/retrato.hpp"
#include "ui/paneles.hpp"

namespace legacy::preparate {

using namespace shell::vocabulario;

namespace {

// 20 beats of 500ms make the ten seconds that the card stays.
constexpr int kLatidos = 20;
constexpr double kSeparacion = 68;

// Writes over the texts that ponJugador drew, with the labels now in capitals.
void actualiza(const Cuentas& cuentas, const shell::Historial& historial) {
    cuentas.victorias.setText("VICTORIAS: " + std::to_string(historial.ganados));
    cuentas.derrotas.setText("DERROTAS: " + std::to_string(historial.perdidos));
}

// The white copy goes first, so that the gold one lies over it.
void ponTitulo(const Group& carta, const char* titulo) {
    const auto pon = [&](Vec at, Color color) {
        carta.text({.text = titulo, .font = fuente, .size = 28, .at = at, .color = color});
    };
    pon({1, -104}, kWhite);
    pon({0, -105}, {0.6, 0.4, 0});
}

Text ponTira(const Group& columna, const std::string& texto, double y, Color color) {
    columna.image(
        {.file = "botones/rectangulo.png", .size = {96, 20}, .at = {0, y}, .tint = color, .alpha = 0.2});
    return columna.text(
        {.text = texto, .font = fuente, .size = 11, .at = {0, y}, .color = color, .maxWidth = 90});
}

Cuentas ponJugador(App& app, const Group& columna, const online::DatosJugador& jugador) {
    online::ponRetrato(
        app, columna,
        {.usuario = jugador.usuario, .at = {0, -20}, .foto = 60, .aro = 76, .sinVersion = true});
    columna.text({.text = jugador.nombre,
                  .font = fuente,
                  .size = 14,
                  .at = {0, 38},
                  .box = {98, 34},
                  .middle = true,
                  .embossed = true});
    return {ponTira(columna, "Victorias: " + std::to_string(jugador.ganados), 72, {0.1, 0.42, 0.05}),
            ponTira(columna, "Derrotas: " + std::to_string(jugador.perdidos), 98, {0.7, 0.1, 0.08})};
}

}  // namespace

// Leaves the server request and the beats to the caller, so the card can also be shown without
// them.
Carta ponCarta(App& app, const Group& grupo, const online::partidaDAT& data, const char* titulo,
               const Estampa& emblema) {
    ui::velo(app, grupo, 0.7, grey(0.2));
    const Group carta = grupo.group(app.centro);
    carta.image({.file = "papiro.png", .size = {304, 370.5}});
    ponTitulo(carta, titulo);
    return {.mias = ponJugador(app, carta.group({-kSeparacion, 0}), data.yo),
            .suyas = ponJugador(app, carta.group({kSeparacion, 0}), data.oponente),
            .emblema = carta.image({.file = emblema.file, .size = emblema.size, .at = {0, -20}})};
}

void nuevo(App& app, const Group& padre, const online::partidaDAT& data, Callback alEmpezar) {
    const Group grupo = padre.group();
    const Carta carta = ponCarta(app, grupo, data, "¡PREPÁRATE!", {"modomultijugador.png", {51, 49.5}});

    // The rows are read in the order of the request, the player first and the opponent second.
    app.servermanager.ganadosyperdidos(data.yo.usuario, data.oponente.usuario,
                                       [carta](const auto& respuesta) {
                                           // With no data or fewer than two rows, the figures from
                                           // the match data stay on the card.
                                           if (!respuesta.datos || respuesta.datos->size() < 2) return;
                                           actualiza(carta.mias, respuesta.datos->at(0));
                                           actualiza(carta.suyas, respuesta.datos->at(1));
                                       });

    // The group is the timer's owner as well as the card's parent.
    app.manager.repeat(kLatidos, 500ms, grupo, [&app, grupo, emblema = carta.emblema, alEmpezar](int latido) {
        app.manager.to(emblema, {.scale = 0.95, .alpha = 0.75, .time = 250ms});
        // Waits 260ms so that the shrinking, which takes 250ms, has ended before the emblem grows
        // back.
        app.manager.to(emblema, {.scale = 1, .alpha = 1, .time = 250ms, .delay = 260ms});
        if (latido < kLatidos) return;
        // The card goes before the callback, so whatever that opens does not find it still on the
        // screen.
        grupo.remove();
        alEmpezar();
    });
}

}  // namespace legacy::preparate
