// The level-up step that follows every single-player round, and the popups that celebrate it.
#pragma once

#include <cstdint>

#include "shell/app.hpp"

namespace progression {

using namespace shell::vocabulario;

namespace unlocks {

// Raises the level by one at most, and opens the item that the new level brings. The group lies over
// everything until the first touch, which it lets through. At the top level there is no group.
Group nuevo(App& app, std::int64_t xp, int nivel);

}  // namespace unlocks
}  // namespace progression
