// The row of knights, each with a category on his shield.
#pragma once

#include <functional>

#include "shell/app.hpp"

namespace solo {

using namespace shell::vocabulario;

// A horizontal scroll view across the lower half of `grupo`.
Node ponCaballeros(App& app, const Group& grupo, const std::function<void(int categoria)>& alElegir);

}  // namespace solo
