/*
 * Fills the friends side in two steps: ponAmigos lays out the fixed parts and a waiting message
 * and asks the server, then recibe swaps that message for tiles, a notice or nothing. What depends
 * on the reply goes into the list and the rest into the panel, so the list can be cleared whole.
 * The reply passes through lista.guard and the tiles wait on a timer tied to lista, so the chain
 * ends with the panel.
 */
#include "online/M/lobby_amigos.hpp"

#include "online/M/lobby_paneles.hpp"
#include "online/lista_de_amigos.hpp"
#include "shell/justify.hpp"
#include "social/buscaamigos.hpp"
#include "social/generaamigos.hpp"
#include "social/textos.hpp"
#include "ui/boton.hpp"

namespace online {
namespace {

// The 22 make room for the legend, a strip 16 high centred 13 below the panel's top, which ends at
// 21.
constexpr double kCimaDeLista = kCimaDelPanel + 22;

Size medidaDeLista(const App& app) {
    return {app.W, app.H - kPieDelLobby - kCimaDeLista};
}

Text ponEnMedio(const App& app, const Group& lista, const std::string& texto, double size, Color color,
                double dy = 0) {
    // Half the view's height in the list's own coordinates: the middle of the view as long as the
    // list is not scrolled.
    return lista.text({.text = texto,
                       .font = fuente,
                       .size = size,
                       .at = {app.centro.x, medidaDeLista(app).h / 2 + dy},
                       .color = color,
                       .box = {280, 0}});
}

void ponLeyenda(const App& app, const Group& panel) {
    const Vec at{app.centro.x, kCimaDelPanel + 13};
    panel.rect({.size = {app.W, 16}, .at = at, .color = kBlack, .alpha = 0.1});
    panel.text({.text = "¡Selecciona un amigo para retarlo a jugar!",
                .font = fuente,
                .size = 10,
                .at = at,
                .color = grey(0.25)});
}

void ponCodigo(const App& app, const Group& panel) {
    // The number may not be there yet. The line is written once, while the panel is built, and
    // does not follow a number that comes later.
    const auto& numero = app.Game.idjugador;
    panel.text({.text = numero ? "ID JUGADOR: " + social::CodigoJugador(*numero)
                               : "...Estamos Procesando tu código único de jugador...",
                .font = fuente,
                .size = 10,
                .at = {app.centro.x, app.H - 13},
                .color = grey(0.25),
                .maxWidth = 296});
}

void ponBuscador(App& app, const Group& panel) {
    const Button boton = ui::boton(app, panel,
                                   {.imagen = "botones/24.png",
                                    .size = {32.4, 34.2},
                                    .at = {app.margen.x + 32, app.H - 58},
                                    .tacto = {.crece = true}},
                                   [&app] { social::buscaamigos::nuevo(app); });
    boton.text({.text = "AMIGOS", .font = fuente, .size = 8, .at = {0, 23}, .color = grey(0.25)});
}

void ponSinAmigos(App& app, const Group& lista) {
    const Text titulo = ponEnMedio(app, lista, "¡SIN AMIGOS PARA RETAR!", 16, grey(0.45), -30);
    // The paragraph is placed by its left edge, so it goes half its 280 width to the left of the
    // centred title.
    shell::justifyFull(
        app, lista,
        {.text = "Parece que tus amigos aún no juegan VUZEZEZURUZA. Diles que lo descarguen y así "
                 "podrás enfrentarlos...",
         .maxWidth = 280,
         .font = fuente,
         .fontSize = 12,
         .fillColor = grey(0.35)})
        .setPosition(titulo.position() + Vec{-140, 18});
}

void ponFichas(App& app, const Group& lista, const shell::RespuestaAmigos& respuesta,
               const AvisosDeAmigos& avisos) {
    // Needs data to be present; recibe checks that before it sets the timer.
    const std::vector<shell::FilaAmigo>& amigos = *respuesta.data;
    // An empty list returns here, before guardaListaDeAmigos, and so is not handed over to be
    // kept.
    if (amigos.empty()) return ponSinAmigos(app, lista);

    const Group cuadricula = lista.group({app.margen.x + 16, -46});
    // CBACK has to be set before the first nuevo, as the tiles take their copies of it. Ids count
    // from 1: id 3 means filas->at(2).
    social::GeneraAmigos generaamigos(app);
    // Every tile keeps a copy of the handler, and they share the rows.
    generaamigos.CBACK = [filas = std::make_shared<std::vector<shell::FilaAmigo>>(amigos),
                          reta = avisos.reta](int id) { reta(filas->at(id - 1)); };
    for (const shell::FilaAmigo& amigo : amigos) generaamigos.nuevo(cuadricula, amigo, respuesta.fechahoy);
    guardaListaDeAmigos(app, amigos);
}

void recibe(App& app, const Group& lista, const shell::Respuesta<shell::RespuestaAmigos>& respuesta,
            const AvisosDeAmigos& avisos) {
    lista.clear();
    if (respuesta.error) {
        ponEnMedio(
            app, lista,
            "DESCONECTADO!\n\nDebes tener conexión para retar a un amigo y jugar en el modo multijugador.",
            13, grey(0.35));
        return avisos.desconectado();
    }
    // A reply without midata leaves the list blank and tells the caller nothing.
    if (!respuesta.datos || !respuesta.datos->midata) return;
    // Passed on ahead of the friends, and also when the reply brings no list of them.
    avisos.aplicaMidata(*respuesta.datos->midata);
    if (!respuesta.datos->data) return;
    // The reply is copied because the reference is good only during this call, while the timer
    // fires 200 ms later.
    app.manager.after(200ms, lista, [&app, lista, datos = *respuesta.datos, avisos] {
        ponFichas(app, lista, datos, avisos);
    });
}

}  // namespace

void ponAmigos(App& app, const Group& panel, const AvisosDeAmigos& avisos) {
    const Group lista =
        panel.scrollView({.topLeft = {0, kCimaDeLista}, .size = medidaDeLista(app), .padding = 8}).content();
    ponLeyenda(app, panel);
    ponCodigo(app, panel);
    ponBuscador(app, panel);
    ponEnMedio(app, lista, "...BUSCANDO TUS AMIGOS...", 12, kTurquesa);
    app.servermanager.onlineAmigos(
        lista.guard([&app, lista, avisos](const auto& respuesta) { recibe(app, lista, respuesta, avisos); }));
}

}  // namespace online
