/*
 * Builds a dial of tinted segments and, from it, the wait clock that `reloj` raises and `hold`
 * takes down. Both methods share one counter: the first raise builds the group and the last hold
 * removes it, so overlapping requests show a single clock.
 */
#include "shell/espera.hpp"

#include <array>

#include "common/reglas.hpp"
#include "ui/paneles.hpp"

namespace shell {
namespace {

using namespace ui::tipos;

constexpr std::array<Color, 20> kRampa{{
    {0.1, 0.7, 0}, {0.1, 0.8, 0}, {0.15, 0.9, 0}, {0.7, 0.9, 0}, {0.9, 1, 0}, {1, 1, 0},   {1, 0.9, 0},
    {1, 0.8, 0},   {1, 0.75, 0},  {1, 0.7, 0},    {1, 0.6, 0},   {1, 0.5, 0}, {1, 0.4, 0}, {1, 0.3, 0},
    {1, 0.2, 0},   {1, 0.1, 0},   {1, 0, 0},      {1, 0, 0},     {1, 0, 0},   {1, 0, 0},
}};
// The turn clock shows a segment a second.
static_assert(kRampa.size() == common::kSegundosDeTurno);
// 360 / 20 = 18 degrees, so the segment at index 5 is turned by 90.
constexpr double kGradosPorSegmento = 360.0 / static_cast<double>(kRampa.size());

// The dial fills segment by segment, empties the same way, and starts again.
void ponEsfera(const ui::Lienzo& lienzo, const Group& grupo) {
    const std::vector<Image> segmentos = segmentosDeReloj(grupo, lienzo.centro, 64.2);
    // Each tick flips one segment between alpha 0 and 1: the first twenty ticks fill the dial, the
    // next twenty empty it. `cursor` lives inside the lambda, hence `mutable`.
    lienzo.manager.every(10ms, grupo, [segmentos, cursor = std::size_t{0}]() mutable {
        const Image& segmento = segmentos[cursor++ % segmentos.size()];
        segmento.setAlpha(1 - segmento.alpha());
    });
}

}  // namespace

std::vector<Image> segmentosDeReloj(const Group& grupo, Vec centro, double lado) {
    std::vector<Image> segmentos;
    segmentos.reserve(kRampa.size());
    for (const Color color : kRampa) {
        // `segmentos.size()` is still the index of the segment being made, as it is read before
        // the push.
        segmentos.push_back(
            grupo.image({.file = "reloj0.png",
                         .size = {lado, lado},
                         .at = centro,
                         .tint = color,
                         .alpha = 0,
                         .rotation = kGradosPorSegmento * static_cast<double>(segmentos.size())}));
    }
    return segmentos;
}

void Espera::reloj() {
    if (pendientes_++ > 0) return grupo_.toFront();
    grupo_ = lienzo_.stage.group();
    ui::velo(lienzo_, grupo_, 0.5);
    ponEsfera(lienzo_, grupo_);
}

void Espera::hold() {
    // A `hold` with nothing pending is ignored, so the count never falls below zero.
    if (pendientes_ > 0 && --pendientes_ == 0) grupo_.remove();
}

}  // namespace shell
