/*
 * Opens the screens of the first online generation with sample arguments. The lobby samples build
 * on one another: abreLobby() makes the lobby and routes the platform's pushes to it,
 * abrePartida() starts a match in that lobby, and the challenge and the abandonment then deliver
 * invented pushes along the same route. The numbers in those pushes are the values of
 * common::AvisoTemprano.
 */
#include "app/primera_generacion.hpp"

#include "common/text.hpp"
#include "legacy/primera/OnlineAnimacion.hpp"
#include "legacy/primera/lobby.hpp"
#include "legacy/primera/newlobby.hpp"
#include "legacy/primera/pistas.hpp"

namespace app {
namespace {

using namespace shell::vocabulario;
using namespace legacy::primera;

// The first word of list 1, shared by the match, which takes its answer, and by the hints, which
// take its definition.
const common::EntradaPalabra& palabraDeMuestra(const App& app) {
    return app.palabras.lista(1).at(0);
}

lobby::Abierto abreLobby(App& app, Appw& appw, social::Notificaciones& notificaciones) {
    bajaALaArena(app);
    const lobby::Abierto abierto = lobby::nuevo(app, appw, notificaciones);
    // Has to come before any deliver(), since the samples below count on the lobby to hear their
    // pushes.
    app.plataforma.push->listen(abierto.alRecibirPush);
    // However the lobby's group comes to be removed, the scenery is told to go back, so no caller
    // has to do it.
    abierto.grupo.onRemoved([&app] { app.MASTER.patra(); });
    return abierto;
}

void abrePartida(App& app, Appw& appw, social::Notificaciones& notificaciones) {
    abreLobby(app, appw, notificaciones)
        .juegaContra({.jugador = {.ganados = 31, .perdidos = 18, .nombre = "Beto el Bárbaro"},
                      .palabra = common::upper(palabraDeMuestra(app).respuesta)});
}

// A friend's challenge, as its push brings it.
void abreReto(App& app, Appw& appw, social::Notificaciones& notificaciones) {
    // The returned handle is not needed: the challenge reaches the lobby through the listener that
    // was just set.
    abreLobby(app, appw, notificaciones);
    // Here "3" is AvisoTemprano::Reto; the other fields describe the challenger.
    app.plataforma.push->deliver({{"tipo", "3"},
                                  {"idjugador", "22"},
                                  {"pushtoken", "t-b"},
                                  {"nombre", "Beto el Bárbaro"},
                                  {"idlogueo", "000"}});
}

// The opponent leaves the match.
void abreAbandono(App& app, Appw& appw, social::Notificaciones& notificaciones) {
    abrePartida(app, appw, notificaciones);
    // Here "30" is AvisoTemprano::Abandono. It comes a second late, once abrePartida() has already
    // started the match that it ends.
    app.plain.after(1000ms, [&app] { app.plataforma.push->deliver({{"tipo", "30"}}); });
}

void abreResultado(App& app, online::Resultado resultado) {
    const Group grupo = app.stage.group();
    // The closure keeps its own copy of the group handle and removes the group whichever Salida is
    // reported.
    OnlineAnimacion::nuevo(app, grupo, resultado, [grupo](OnlineAnimacion::Salida) { grupo.remove(); });
}

}  // namespace

std::vector<Modulo> muestrasDePrimeraGeneracion(App& app, Appw& appw,
                                                social::Notificaciones& notificaciones) {
    // The entries keep references to all three arguments, which must therefore outlive the list.
    return {
        {"lobby", [&app, &appw, &notificaciones] { abreLobby(app, appw, notificaciones); }},
        {"lobby.partida", [&app, &appw, &notificaciones] { abrePartida(app, appw, notificaciones); }},
        {"lobby.reto", [&app, &appw, &notificaciones] { abreReto(app, appw, notificaciones); }},
        {"lobby.abandono", [&app, &appw, &notificaciones] { abreAbandono(app, appw, notificaciones); }},
        {"appw", [&app, &appw] { appw.nuevo([&app](const auto& evento) { app.log(describe(evento)); }); }},
        {"newlobby", [&app, &appw] { newlobby::nuevo(app, appw); }},
        {"OnlineAnimacion", [&app] { abreResultado(app, online::Resultado::Victoria); }},
        {"OnlineAnimacion.derrota", [&app] { abreResultado(app, online::Resultado::Derrota); }},
        {"pistas", [&app] { pistas::nuevo(app, false, {}, palabraDeMuestra(app).definicion); }},
    };
}

}  // namespace app
