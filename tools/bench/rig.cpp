/*
 * Steps the game by one fixed frame at a time, either just letting time pass or timing every step.
 * Both ways share one pilot and one window, so a scene can be brought to a point with pass() and
 * carried on from there with measure().
 */
#include "bench/rig.hpp"

#include <GLES2/gl2.h>

#include "platform/platform.hpp"

namespace bench {

using pilot::kFrame;

// The folder is declared before the pilot, so it exists by the time its path is handed over.
Rig::Rig(const std::string& record, platform::Settings settings)
    : pilot_({.settings = std::move(settings),
              .dataDir = data_.path(),
              .record = record,
              .soundDevice = true,
              .log = [](std::string_view) {}}) {}

void Rig::pass(Millis time) {
    platform::Display& display = pilot_.platform().display;
    for (int frame = 0; frame < time / kFrame; ++frame) {
        pilot_.wait(kFrame);
        if (display.changed()) window_.present(display);
        glFinish();  // nothing else would, off screen, and the driver would hoard frames
    }
}

Frames Rig::measure(Millis time, const platform::Callback& between) {
    platform::Platform& platform = pilot_.platform();
    Frames frames;
    for (int frame = 0; frame < time / kFrame; ++frame) {
        if (between) between();
        const Stopwatch processor(Stopwatch::kThisThread);
        platform.poll();
        platform.advance(kFrame);
        const double updated = processor.millis();

        // Presented even if nothing changed, unlike in pass(), so that each step yields one
        // sample.
        const platform::FrameStats drawn = window_.present(platform.display);
        // Batches are filled inside present(), after the update was read, so their time is added
        // here.
        frames.update.add(updated + drawn.batchMillis);
        frames.drawCalls.add(drawn.drawCalls);
        frames.held += drawn.held ? 1 : 0;
        glFinish();
        frames.whole.add(processor.millis());
    }
    return frames;
}

}  // namespace bench
