// A burst of sparkles.
#pragma once

#include "ui/lienzo.hpp"

namespace ui {

// One to five sparkles fly out from behind `objeto`, in `grupo`, and fade.
void destellos(const Lienzo& lienzo, const Node& objeto, const Group& grupo);

}  // namespace ui
