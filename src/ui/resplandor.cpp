/*
 * Draws two endless effects, a pair of glows turning against each other and a stream of confetti,
 * each in a new group that the caller gets back. A repeating timer drives each one, and neither
 * effect has an end of its own. The glows are two lasting pictures turned step by step, while the
 * confetti makes new pieces at each tick and leaves lanza to fly, fade and remove them.
 */
#include "ui/resplandor.hpp"

#include <array>

namespace ui {
namespace {

// Six colours are listed twice, which doubles their share of the sparkles.
constexpr std::array<Color, 20> kPaleta{{
    {0.4, 0.6, 0.8}, {0, 0.8, 0},     {0.8, 0, 0},     {0.8, 0, 0.8}, {0.8, 0.8, 0},
    {0, 0.8, 0.8},   {0.5, 0.5, 0.5}, {0.5, 0, 0.6},   {0.7, 0.5, 0}, {0.8, 0.5, 0.7},
    {1, 1, 0.5},     {1, 0.7, 0.5},   {0.8, 0.8, 0},   {0, 0.8, 0.8}, {0.5, 0.5, 0.5},
    {0.5, 0, 0.6},   {0.7, 0.5, 0},   {0.2, 0.2, 0.6}, {0, 0, 0.8},   {0, 0.8, 0},
}};

using platform::Range;

struct Vuelo {
    Range x;
    Range y;
    Range milisegundos;
};

// The ranges are landing places in the group's coordinates, not distances from the start.
constexpr Vuelo kVueloDeBola{.x = {30, 290}, .y = {105, 350}, .milisegundos = {600, 1000}};
constexpr Vuelo kVueloDeChispa{.x = {60, 280}, .y = {100, 380}, .milisegundos = {300, 600}};
constexpr Range kEspera{100, 500};

void lanza(const Lienzo& lienzo, const Image& pieza, const Vuelo& vuelo) {
    platform::Random& azar = lienzo.random;
    // The removal bounds the number of pieces: a ball lasts at most 500 + 1000 ms, so at one every
    // 10 ms about 150 exist at once.
    lienzo.manager.to(pieza, {.x = azar.within(vuelo.x),
                              .y = azar.within(vuelo.y),
                              .alpha = 0,
                              .time = Millis(azar.within(vuelo.milisegundos)),
                              .delay = Millis(azar.within(kEspera)),
                              .remove = true});
}

}  // namespace

Group resplandor(const Lienzo& lienzo, const Group& grupo, const Resplandor& aspecto) {
    const Group rayos = grupo.group(aspecto.at);
    const Image cian = rayos.image({.file = "reflejo0.png",
                                    .size = Size{375, 366} * aspecto.escala,
                                    .tint = {0, 1, 1},
                                    .alpha = aspecto.alphaCian});
    const Image blanco = rayos.image(
        {.file = "reflejo2.png", .size = Size{367, 370} * aspecto.escala, .alpha = aspecto.alphaBlanco});
    // Two degrees every 50 ms make a full turn in 9 s; the white glow takes 18 s the other way.
    lienzo.manager.every(50ms, rayos, [cian, blanco] {
        cian.setRotation(cian.rotation() + 2);
        blanco.setRotation(blanco.rotation() - 1);
    });
    return rayos;
}

Group confeti(const Lienzo& lienzo, const Group& grupo, const Confeti& aspecto) {
    const Group piezas = grupo.group();
    // lienzo is held by reference and must outlive the timer, while aspecto is a copy.
    lienzo.manager.every(10ms, piezas, [&lienzo, piezas, aspecto] {
        const Color color = aspecto.deColores ? lienzo.random.pick(kPaleta) : kWhite;
        lanza(lienzo, piezas.image({.file = "bolita.png", .size = {25.5, 25.5}, .at = aspecto.bolas}),
              kVueloDeBola);
        lanza(lienzo,
              piezas.image(
                  {.file = "destello.png", .size = {10.25, 10.25}, .at = aspecto.chispas, .tint = color}),
              kVueloDeChispa);
    });
    return piezas;
}

}  // namespace ui
