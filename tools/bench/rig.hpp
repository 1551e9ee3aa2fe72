// The real game with its renderer and its mixer, played frame by frame under a stopwatch.
#pragma once

#include <functional>
#include <string>

#include "bench/samples.hpp"
#include "pilot/pilot.hpp"
#include "platform/window.hpp"
#include "server/sandbox/temporary_folder.hpp"

namespace bench {

using platform::Millis;

struct Frames {
    // The network's events, timers, transitions, physics, and filling the batches, in processor time.
    Samples update;
    // Frames that were not shown while their pictures were being read.
    int held = 0;
    // Every frame, with its drawing to the last pixel, in processor time.
    Samples whole;
    Samples drawCalls;
};

class Rig {
public:
    // `record` is the JSON that the game starts from.
    explicit Rig(const std::string& record, platform::Settings settings = platform::Settings::load());

    // Lets time pass unmeasured, drawing what has changed as the game does.
    void pass(Millis time);
    // Draws and measures every frame. `between` runs before each, off the stopwatch.
    Frames measure(Millis time, const platform::Callback& between = {});

    pilot::Pilot& pilot() { return pilot_; }

private:
    server::TemporaryFolder data_;
    platform::Window window_{platform::Window::Kind::Offscreen, pilot::kPhone};
    pilot::Pilot pilot_;
};

}  // namespace bench
