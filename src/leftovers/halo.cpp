/*
 * Stacks four transparent pictures on one centre and fades them in, the core after 200 ms and the
 * rest after 2000. A timer tied to the group then restarts the motion every 1150 ms: the core
 * stretches at random and two of the layers turn.
 */
#include "leftovers/halo.hpp"

#include <array>

namespace leftovers::halo {
namespace {

using namespace ui::tipos;

constexpr std::array<double, 7> kEscalas{1.03, 1.07, 1.05, 0.92, 0.95, 0.97, 1};

// The target angle is absolute, so without the reset a second turn would start where it ends and
// not move. The 1200 ms outlast the timer's 1150, so a layer is still turning when the next turn
// begins.
void gira(Timeline& manager, const Node& capa, double grados) {
    capa.setRotation(0);
    manager.to(capa, {.rotation = grados, .time = 1200ms});
}

}  // namespace

Group nuevo(const ui::Lienzo& lienzo, const Group& padre, Vec centro) {
    const Group grupo = padre.group();
    const auto capa = [&](const char* imagen, Size size, Millis espera) {
        const Image hecha = grupo.image({.file = imagen, .size = size, .at = centro, .alpha = 0});
        lienzo.manager.to(hecha, {.alpha = 1, .time = 1000ms, .delay = espera});
        return hecha;
    };
    capa("halo01.png", {111.3, 113.05}, 2000ms);
    const Image nucleo = capa("halo001.png", {106.4, 106.75}, 200ms);
    const Image rapida = capa("halo02.png", {112.35, 124.95}, 2000ms);
    const Image lenta = capa("halo03.png", {115.2, 115.2}, 2000ms);

    lienzo.manager.every(1150ms, grupo, [&lienzo, nucleo, rapida, lenta] {
        lienzo.manager.to(
            nucleo,
            {.xScale = lienzo.random.pick(kEscalas), .yScale = lienzo.random.pick(kEscalas), .time = 200ms});
        gira(lienzo.manager, lenta, 180);
        gira(lienzo.manager, rapida, 360);
    });
    return grupo;
}

}  // namespace leftovers::halo
