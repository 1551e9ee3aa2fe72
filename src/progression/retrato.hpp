// The picture of a face or a device.
#pragma once

#include "progression/desbloqueables.hpp"
#include "ui/lienzo.hpp"

namespace progression {

struct Retrato {
    ui::Vec at;
    double alto;
    bool gris = false;
};

// A face wears its resting expression.
void ponRetrato(const ui::Group& grupo, const ElementoDesbloqueable& elemento, const Retrato& aspecto);

}  // namespace progression
