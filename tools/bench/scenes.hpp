// The stretches of play that are measured. Each starts a game of its own, so nothing is loaded in advance.
#pragma once

#include <span>
#include <string_view>

#include "bench/rig.hpp"

namespace bench {

struct Scene {
    std::string_view name;
    Frames (*play)();
};

std::span<const Scene> scenes();

// From the start-up to the end screen of the tenth round, with wins, losses and level-ups on the way.
void playTenRounds();

}  // namespace bench
