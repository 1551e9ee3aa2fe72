// A bare platform, without a game on it: 320 x 480 units at one pixel a unit.
#pragma once

#include <gmock/gmock.h>

#include "platform/platform.hpp"
#include "server/sandbox/temporary_folder.hpp"

namespace platform {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Base of the platform's test classes. A test builds objects on the stage, moves time on with run,
// sends touches, and reads what happened from notes and log.
class PlatformTest : public testing::Test {
protected:
    static constexpr Size kPixels{320, 480};

    void run(Millis time) {
        // Advances in frames of at most 33 ms that add up exactly: 100 ms becomes 33, 33, 33 and
        // 1. A test that needs one long frame calls platform.advance itself.
        for (; time > 0ms; time -= 33ms) platform.advance(std::min(time, 33ms));
    }

    void touch(TouchPhase phase, Vec at) { platform.display.touch(phase, at); }

    void tap(Vec at) {
        touch(TouchPhase::Began, at);
        touch(TouchPhase::Ended, at);
    }

    // Where the topmost text or picture of that name is.
    std::optional<Vec> placeOf(const std::string& name) const {
        // Later nodes overwrite earlier matches, so the last one wins; without a match the result
        // is empty.
        std::optional<Vec> place;
        for (const VisibleNode& node : platform.display.visibleNodes()) {
            if (node.text == name || node.image == name) place = node.bounds.centre();
        }
        return place;
    }

    Callback note(std::string what) {
        return [this, what = std::move(what)] { notes.push_back(what); };
    }

    std::vector<std::string> notes;
    // Declared before the platform, whose log callback writes here, so it is built earlier and
    // destroyed later.
    std::vector<std::string> log;
    server::TemporaryFolder data;
    Platform platform{{.dataDir = data.path(), .pixels = kPixels, .log = [this](std::string_view line) {
                           log.emplace_back(line);
                       }}};
    Group stage = platform.display.stage();
};

}  // namespace platform
