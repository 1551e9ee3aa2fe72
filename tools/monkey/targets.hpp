// What a finger could touch just now.
#pragma once

#include <string>
#include <vector>

#include "platform/geometry.hpp"

namespace platform {
class Display;
}

namespace monkey {

struct Target {
    std::string name;  // its label, or else its topmost picture; empty for a bare layer
    platform::Vec at;
    bool scrolls = false;
};

// From front to back, whatever listens to touches and does not lie under something else that does.
std::vector<Target> targetsOn(const platform::Display& display);

}  // namespace monkey
