// The two widgets that trade rewarded videos for hints.
#pragma once

#include "shell/app.hpp"

namespace progression {

using namespace shell::vocabulario;

namespace ofertasyrecompensas {

// Each is a new group on the stage, about 80 units wide, drawn around (W / 2, base + 110). The caller
// inserts it where it belongs and moves it sideways by its x.
Group newBombillo(App& app, double base);  // towards a scroll
Group newLetra(App& app, double base);     // towards a quill

}  // namespace ofertasyrecompensas
}  // namespace progression
