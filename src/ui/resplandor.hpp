// The turning rays and the confetti that surround a prize.
#pragma once

#include "ui/lienzo.hpp"

namespace ui {

struct Resplandor {
    Vec at;
    double escala = 1;
    double alphaCian = 0.5;
    double alphaBlanco = 0.3;
};

// Two wheels of rays, in a group centred on them, that turn against each other for as long as it lives.
Group resplandor(const Lienzo& lienzo, const Group& grupo, const Resplandor& aspecto);

struct Confeti {
    Vec bolas;    // where the balls start
    Vec chispas;  // and the sparks
    bool deColores = true;
};

// A fountain of balls and sparks, which runs for as long as the returned group lives.
Group confeti(const Lienzo& lienzo, const Group& grupo, const Confeti& aspecto);

}  // namespace ui
