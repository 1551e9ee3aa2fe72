// A dungeon that a mouse runs across.
#pragma once

#include "ui/lienzo.hpp"

namespace leftovers::calabozo {

// A new group inside `padre`, already running on the manager.
ui::Group nuevo(const ui::Lienzo& lienzo, const ui::Group& padre);

}  // namespace leftovers::calabozo
