// Turns real time into the game's frames.
#pragma once

#include <algorithm>

#include "platform/time.hpp"

namespace platform::detail {

class FramePacer {
public:
    using Instant = std::chrono::steady_clock::time_point;

    static constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
    // A longer gap is a stall, which the game does not replay.
    static constexpr Millis kLongestStep{100};

    explicit FramePacer(Instant now) : counted_(now), due_(now) {}

    Instant due() const { return due_; }

    // Starts a frame, and tells how much game time it stands for.
    Millis startFrame(Instant now) {
        const Millis elapsed = std::chrono::floor<Millis>(now - counted_);
        counted_ += elapsed;
        due_ = std::max<Instant>(due_ + kFrame, now);
        return std::min(elapsed, kLongestStep);
    }

private:
    Instant counted_;  // the fraction of a millisecond after it belongs to the next frame
    Instant due_;
};

}  // namespace platform::detail
