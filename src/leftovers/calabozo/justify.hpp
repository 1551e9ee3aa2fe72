// The dungeon's paragraphs: justified like the rest, with plain words instead of embossed ones.
#pragma once

#include "shell/justify.hpp"

namespace leftovers::calabozo {

inline ui::Group justifyFull(const ui::Lienzo& lienzo, const ui::Group& padre, shell::Parrafo parrafo) {
    parrafo.embossed = false;
    return shell::justifyFull(lienzo, padre, parrafo);
}

}  // namespace leftovers::calabozo
