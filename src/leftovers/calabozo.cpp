/*
 * Lays out the dungeon scene in a fresh group: a backdrop, then a mouse that starts off the left
 * edge. One tween carries it past the right edge while a repeating timer makes it bob.
 */
#include "leftovers/calabozo.hpp"

#include <algorithm>

namespace leftovers::calabozo {

using namespace ui::tipos;

Group nuevo(const ui::Lienzo& lienzo, const Group& padre) {
    constexpr Size kFondo{394.65, 701.1};
    const Group grupo = padre.group();
    // The larger ratio wins so that neither axis is left bare, and 1.0 stops it shrinking: a width
    // of 480 gives 480 / 394.65, about 1.22.
    grupo.image({.file = "calabozo/Calabozosinelementos.png",
                 .size = kFondo,
                 .at = lienzo.centro,
                 .scale = std::max({1.0, lienzo.W / kFondo.w, lienzo.H / kFondo.h})});

    const Vec salida{-40, lienzo.H - 80};
    const Image raton = grupo.image({.file = "calabozo/RATON1.png", .size = {60, 16.5}, .at = salida});
    grupo.image({.file = "calabozo/RATON2.png", .size = {53, 37.5}, .at = salida, .alpha = 0});

    lienzo.manager.to(raton, {.x = lienzo.W + 100, .time = 2500ms});
    // A swell is over 150 ms after its tick (50 ms of delay, 100 ms of tween), so the scale is
    // back at 1 before the next tick at 250 ms.
    lienzo.manager.repeat(20, 250ms, raton, [&lienzo, raton](int) {
        raton.setScale(1.05);
        lienzo.manager.to(raton, {.scale = 1, .time = 100ms, .delay = 50ms});
    });
    return grupo;
}

}  // namespace leftovers::calabozo
