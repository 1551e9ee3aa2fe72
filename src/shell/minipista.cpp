/*
 * Shows the round's clue on a scroll that drops in from above and goes at a touch. The clue
 * travels through MASTER.pista: muestraMiniPista empties it, the deal fills it, and a second later
 * the timer reads it. Everything drawn belongs to one group, removed when the scroll has gone or
 * at once if there is no clue.
 */
#include "shell/minipista.hpp"

#include <algorithm>

#include "shell/app.hpp"
#include "ui/paneles.hpp"

namespace shell {
namespace {

constexpr int kVecesConInstrucciones = 4;
constexpr Size kPliego{199.5, 245};
constexpr double kPieDelPliego = kPliego.h / 2;  // once it hangs in place
constexpr Size kCaja{296, 66};

// On a card of parchment, since the arena's art behind would break up the words.
Group ponInstrucciones(App& app, const Group& grupo) {
    const int veces = app.Game.tocaparaquitar.value_or(0);
    if (veces >= kVecesConInstrucciones) return {};
    app.Game.tocaparaquitar = veces + 1;
    const Group caja =
        grupo.group({app.centro.x, std::max(app.centro.y - 85, kPieDelPliego + 8 + kCaja.h / 2)});
    caja.image({.file = "botones/rectangulo.png", .size = kCaja, .tint = rgb(252, 239, 207), .alpha = 0.92});
    caja.text({.text = "...Toca para quitar la mini pista...\nPuedes Usar tus Pergaminos si deseas tener más "
                       "información sobre la palabra que estás buscando...",
               .font = fuente,
               .size = 10,
               .color = {0.15, 0.1, 0.1},
               .box = {276, 58},
               .middle = true,
               .outline = {1.5, rgb(246, 214, 186)}});
    return caja;
}

void despliega(App& app, const Group& grupo, const std::string& definicion) {
    const std::string frase = common::primeraFrase(definicion);
    app.log(definicion);
    app.log(frase);

    const Image velo = ui::velo(app, grupo, 0.1);
    const Image pliego =
        grupo.image({.file = "pliego.png", .size = kPliego, .at = {app.centro.x, -500}, .alpha = 0});
    // The box is only as tall as the part of the scroll that hangs into view, so a long clue shrinks.
    const Text texto = grupo.text({.text = frase,
                                   .font = fuente,
                                   .size = 10,
                                   .at = {app.centro.x, -170},
                                   .anchor = kTop,
                                   .color = {0.3, 0, 0, 0.6},
                                   .box = {160, 72},
                                   .embossed = true,
                                   .alpha = 0});
    // The scroll is placed by its middle, so at zero its lower half, 122.5, is in view. The text's
    // box ends at 102, inside it.
    app.manager.to(pliego, {.y = 0, .alpha = 1, .time = 1000ms});
    app.manager.to(texto, {.y = 30, .alpha = 1, .time = 1000ms});
    const Group instrucciones = ponInstrucciones(app, grupo);

    velo.onTouch([=, &app](const Touch& toque) {
        if (toque.phase != TouchPhase::Began) return true;
        // Without the veil a second touch cannot start the retreat again.
        velo.remove();
        instrucciones.remove();
        app.plain.to(texto, {.y = -270, .alpha = 0, .time = 2000ms, .delay = 500ms});
        app.plain.to(pliego, {.y = -200, .alpha = 0, .time = 2000ms, .delay = 500ms, .then = [grupo] {
                                  grupo.remove();
                              }});
        return true;
    });
}

}  // namespace

void muestraMiniPista(App& app) {
    const Group grupo = app.stage.group();
    // A clue left from an earlier round would otherwise pass for this one's when no word is dealt.
    app.MASTER.pista.reset();
    app.plain.after(1000ms, [&app, grupo] {
        if (app.MASTER.pista) {
            despliega(app, grupo, *app.MASTER.pista);
        } else {
            grupo.remove();
        }
    });
}

}  // namespace shell
