// A burst of sparkles.
#pragma once

#include <array>

#include "ui/lienzo.hpp"

namespace ui {

struct Destellos {
    // How far a sparkle flies along one axis: within one of the two, each as likely as the other.
    using Deriva = std::array<platform::Range, 2>;

    platform::Range lado{10, 20};
    Deriva x{{{-40, -10}, {40, 100}}};
    Deriva y{{{-40, -10}, {40, 100}}};
    Vec origen;  // from the object's position
    Color tinte = kWhite;
    bool giran = true;
    bool detras = true;  // the object comes in front of them
};

// One to five sparkles fly out from `objeto`, in `grupo`, and fade.
void destellos(const Lienzo& lienzo, const Node& objeto, const Group& grupo, const Destellos& forma = {});

}  // namespace ui
