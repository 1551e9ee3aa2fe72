#include "bench/rig.hpp"

#include <GLES2/gl2.h>

#include "platform/platform.hpp"

namespace bench {

using pilot::kFrame;

Rig::Rig(const std::string& record, platform::Settings settings)
    : pilot_({.settings = std::move(settings),
              .dataDir = data_.path(),
              .record = record,
              .soundDevice = true,
              .log = [](std::string_view) {}}) {}

void Rig::pass(Millis time) {
    constexpr int kDrawEvery = 15;
    platform::Display& display = pilot_.platform().display;
    for (int frame = 0; frame < time / kFrame; ++frame) {
        pilot_.wait(kFrame);
        frame % kDrawEvery == 0 ? window_.present(display) : window_.batch(display);
        glFinish();  // nothing else would, off screen, and the driver would hoard frames
    }
}

Frames Rig::measure(Millis time, const platform::Callback& between) {
    platform::Platform& platform = pilot_.platform();
    Frames frames;
    for (int frame = 0; frame < time / kFrame; ++frame) {
        if (between) between();
        const Stopwatch processor(Stopwatch::kThisThread);
        const Stopwatch wall;
        platform.poll();
        platform.advance(kFrame);
        const bool loaded = window_.batch(platform.display).picturesLoaded > 0;
        loaded ? frames.loading.add(wall.millis()) : frames.update.add(processor.millis());

        frames.drawCalls.add(window_.present(platform.display).drawCalls);
        glFinish();
        frames.whole.add(processor.millis());
    }
    return frames;
}

}  // namespace bench
