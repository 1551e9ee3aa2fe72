// The older single-player round: eight misses, one hint, and no letter for free.
#pragma once

#include <functional>

#include "shell/app.hpp"

namespace leftovers::VS {

using namespace shell::vocabulario;

// What the round leaves to whoever opens it.
struct Enlaces {
    Callback APARECEMENU;
    std::function<void(int categoria)> APARECEJUEGO;
    // Draws the victim's expression in `padre`.
    std::function<Node(const Group& padre, Vec at)> Carita;
};

// Deals the category's next word and plays it above everything. With no word left it brings the menu
// back instead, and there is no group.
Group nuevo(App& app, int categoria, const Enlaces& enlaces);

}  // namespace leftovers::VS
