// The wait clock, which blocks the screen while the game server is asked something.
#pragma once

#include <vector>

#include "ui/lienzo.hpp"

namespace shell {

// The twenty segments of a dial, clockwise from green to red, all transparent.
std::vector<ui::Image> segmentosDeReloj(const ui::Group& grupo, ui::Vec centro, double lado);

// Raises are counted: one clock shows until each of them has had its `hold`.
class Espera {
public:
    explicit Espera(const ui::Lienzo& lienzo) : lienzo_(lienzo) {}

    void reloj();
    void hold();

private:
    const ui::Lienzo& lienzo_;
    ui::Group grupo_;
    int pendientes_ = 0;
};

}  // namespace shell
