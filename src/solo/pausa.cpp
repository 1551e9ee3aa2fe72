/*
 * Lays a pause overlay over a round: a veil, a frame, the category with the player's level and
 * points, and a row of four buttons. Resuming just removes the overlay, while leaving goes through
 * a confirmation box and then empties the game layer and builds the main menu. Opening it cancels
 * the whole manager, and nothing here restarts what was cancelled, so that is left to the round.
 */
#include "solo/pausa.hpp"

#include "shell/volumen.hpp"
#include "ui/boton.hpp"
#include "ui/numeros.hpp"
#include "ui/paneles.hpp"

namespace solo {
namespace {

// Looked up by category number minus one, so the order is what ties a name to its category. A
// number outside 1 to 10 makes at throw.
constexpr std::array kNombres{"Diccionario Dominicano",
                              "Geografia",
                              "Deportes",
                              "Historia Y Personajes",
                              "Reino Animal",
                              "Arte Y ENTRETENIMIENTO",
                              "Medicina",
                              "Informatica",
                              "Gramatica",
                              "De todo un poco"};

constexpr Size kBoton{36, 38};
// The row stands inside the frame's border and between its gold corners, the four evenly spaced.
constexpr double kFilaDeBotones = 74;
// The offsets from the centre are -84, -28, 28 and 84: steps of 56, which leave 20 between buttons
// 36 wide.
constexpr double kExtremo = 84;
constexpr double kInterruptor = 28;

void ponRotulos(App& app, const Group& pausa, int categoria) {
    // dy counts from the screen's centre, and a negative one is above it.
    const auto rotulo = [&](const std::string& texto, const char* font, double size, double dy) {
        pausa.text({.text = texto,
                    .font = font,
                    .size = size,
                    .at = app.centro + Vec{0, dy},
                    .color = kRojoOscuro,
                    .embossed = true});
    };
    rotulo("JUEGO PAUSADO", fuente2, 20, -100);

    const Vec barra = app.centro - Vec{0, 40};
    pausa.image(
        {.file = "botonrosado.png", .size = {226.35, 35.55}, .at = barra, .tint = grey(0.2), .alpha = 0.1});
    // The width limit of 205 keeps the longest names inside the bar, which is 226.35 wide.
    pausa.text({.text = kNombres.at(categoria - 1),
                .font = fuente2,
                .size = 18,
                .at = barra,
                .color = kTurquesa,
                .maxWidth = 205,
                .embossed = true,
                .emboss = kRelieveNegro});

    rotulo("NIVEL " + std::to_string(app.Game.nivel), fuente, 14, 10);
    rotulo("XP. " + ui::formato(app.Game.xp), fuente2, 14, 40);
}

void ponBotones(App& app, const Group& pausa) {
    const auto sitio = [&](double dx) { return app.centro + Vec{dx, kFilaDeBotones}; };
    // Holds the app and not the overlay, since emptying the game layer may take the overlay away
    // with it. The round is cleared before the menu is built.
    const auto termina = [&app] {
        app.capas.grupojuego.clear();
        app.MASTER.APARECEMENU();
        app.MASTER.patra();
    };
    ui::boton(app, pausa, {.imagen = "botones/14.png", .size = kBoton, .at = sitio(-kExtremo)},
              [&app, pausa, termina] { preguntaSiTerminar(app, pausa.guard(termina), Gesto::Triste); });
    // The handler keeps its own copy of the handle, and removing the group takes the veil, the
    // texts and the buttons together.
    ui::boton(app, pausa, {.imagen = "botones/17.png", .size = kBoton, .at = sitio(kExtremo)},
              [pausa] { pausa.remove(); });
    shell::ponInterruptores(app, pausa,
                            {.sonido = sitio(-kInterruptor),
                             .musica = sitio(kInterruptor),
                             .size = kBoton,
                             .cerrar = "botoncerrar0.png",
                             .sizeDeCerrar = {22, 22},
                             .fuenteDePasos = fuente2,
                             .letraDeApagar = 8});
}

}  // namespace

Group abrePausa(App& app, const Group& padre, int categoria) {
    // Done before anything is built, so that whatever the overlay's own controls put on the
    // manager is not cancelled with the round's.
    app.manager.cancelAll();
    const Group pausa = padre.group();
    // The veil goes in first and the buttons last, since later pieces lie over earlier ones. The
    // group is returned so that the caller can close the overlay itself.
    ui::velo(app, pausa, 0.7);
    pausa.image({.file = "recuadrorojo.png", .size = {241.5, 241.5}, .at = app.centro});
    ponRotulos(app, pausa, categoria);
    ponBotones(app, pausa);
    return pausa;
}

void preguntaSiTerminar(App& app, Callback alConfirmar, std::optional<Estampa> imagen) {
    app.MASTER.mensaje({.titulo = "Terminar Partida",
                        .cuerpo =
                            "Realmente Deseas ir a la pantalla Principal? Saldrás del juego y perderás la "
                            "opción de hacer ésta palabra luego...",
                        .etiqueta1 = "Estoy Seguro",
                        .etiqueta2 = "Cancelar",
                        .imagen = std::move(imagen),
                        .alPulsar = [alConfirmar = std::move(alConfirmar)](int boton) {
                            // Button 1 is the first label, the one that confirms; any other answer
                            // changes nothing here, and the pause stays open.
                            if (boton == 1) alConfirmar();
                        }});
}

}  // namespace solo
