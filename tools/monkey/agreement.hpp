// What each game said of the matches that it finished, and whether the two games and the server agree on
// each of them.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/time.hpp"

namespace monkey {

// One result screen, as the game logs it when it opens.
struct Outcome {
    bool won = false;
    std::int64_t bet = 0;
    std::string room;
    std::string word;
    platform::Millis at{0};

    static std::optional<Outcome> read(std::string_view line, platform::Millis at);
};

// A player's wins and losses at the server.
struct Counts {
    std::int64_t wins = 0;
    std::int64_t losses = 0;
};

Counts countsAtTheServer(const std::filesystem::path& dataDir, const std::string& player);

// The two ends of one match, taken from the fronts of both lists. What one phone logged too long before or
// after the other is of a match that the other never finished, and is dropped.
std::optional<std::array<Outcome, 2>> pairUp(std::deque<Outcome>& first, std::deque<Outcome>& second,
                                             platform::Millis now);

}  // namespace monkey
