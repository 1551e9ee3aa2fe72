// The category screen: a dungeon with a knight for each category, a gate to play and a chain to go back.
#pragma once

#include <functional>

#include "shell/app.hpp"

namespace solo::menucategorias {

using namespace shell::vocabulario;

// Builds into `grupo`, and removes it on either way out. `alEntrar` runs once the gate has opened.
void nuevo(App& app, const Group& grupo, std::function<void(int categoria)> alEntrar);

}  // namespace solo::menucategorias
