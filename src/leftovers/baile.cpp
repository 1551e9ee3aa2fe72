/*
 * Draws the player's chosen face with a calm expression and two arms, and keeps one arm waving for
 * as long as its timer runs.
 */
#include "leftovers/baile.hpp"

namespace leftovers::baile {

using namespace shell::vocabulario;

Group nuevo(App& app, const Group& padre) {
    const Group grupo = padre.group();
    const Group figura = grupo.group();
    const Vec cara{app.centro.x, 0.45 * app.H};
    // The face comes first and the expression over it. Both take the same size, place and corner
    // shifts, so they stay aligned.
    for (const std::string& capa :
         {ui::imagenDeCara(app.Game.caraseleccionada), ui::imagenDeGesto(Gesto::Tranquilo)}) {
        figura.image({.file = capa, .size = ui::kTamanoDeCara, .at = cara})
            .setCorners({.topLeft = {30, -20}, .bottomLeft = {30, -10}, .topRight = {0, 20}});
    }

    const auto brazo = [&](double lado) {
        return figura.image({.file = "brazo.png", .size = {29, 26.5}, .at = cara + Vec{lado, 20}});
    };
    const Image izquierdo = brazo(-40);
    brazo(40);

    // Fixed once, so each wave aims at the same two points and the arm doesn't drift.
    const Vec reposo{izquierdo.x(), cara.y};
    app.manager.every(500ms, izquierdo, [&app, izquierdo, reposo] {
        app.manager.to(izquierdo, {.x = reposo.x + 20, .y = reposo.y - 30, .scale = 1.5, .time = 150ms});
        app.manager.to(izquierdo, {.x = reposo.x, .y = reposo.y, .scale = 1, .time = 250ms, .delay = 350ms});
    });
    return grupo;
}

}  // namespace leftovers::baile
