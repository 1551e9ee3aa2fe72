// A glowing halo of four layers that pulse and turn.
#pragma once

#include "ui/lienzo.hpp"

namespace leftovers::halo {

// A new group inside `padre`, already running on the manager.
ui::Group nuevo(const ui::Lienzo& lienzo, const ui::Group& padre, ui::Vec centro);

}  // namespace leftovers::halo
