// The game's one source of chance. The same seed gives the same run on every machine.
#pragma once

#include <cstdint>

namespace platform {

// Whole numbers, both ends included.
struct Range {
    int low;
    int high;
};

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // A whole number from `low` to `high`, both included, each as likely as the others.
    int between(int low, int high);
    int within(Range range) { return between(range.low, range.high); }
    bool oneIn(int chances) { return between(1, chances) == 1; }

    // One element of a list that is not empty.
    const auto& pick(const auto& list) { return list[between(0, static_cast<int>(list.size()) - 1)]; }

private:
    std::uint64_t state_;
};

}  // namespace platform
