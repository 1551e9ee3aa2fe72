// What a frame costs: cmake --build --preset release && build/release/bin/bench-sprites
#include <array>

#include <benchmark/benchmark.h>

#include "platform/platform.hpp"
#include "platform/window.hpp"
#include "server/sandbox/temporary_folder.hpp"

namespace {

using namespace platform;

constexpr Size kPhone{640, 1136};
constexpr Millis kFrame{1000 / kFramesPerSecond};

// Sprites of two interleaved pictures, each always under a transition, as confetti is.
class Confetti {
public:
    explicit Confetti(std::int64_t pieces) {
        const std::array files{"estrella2.png", "bolita.png"};
        for (std::int64_t piece = 0; piece < pieces; ++piece) {
            flutter(platform_.display.stage().image(
                {.file = files[piece % files.size()], .size = {12, 12}, .at = somewhere()}));
        }
        batch();  // loads the pictures
    }

    void update() { platform_.advance(kFrame); }
    FrameStats batch() { return window_.batch(platform_.display); }
    Bitmap capture() { return window_.capture(platform_.display); }

private:
    Vec somewhere() { return {platform_.random.between(0, 320), platform_.random.between(0, 568)}; }

    void flutter(const Image& piece) {
        Random& random = platform_.random;
        const Vec goal = somewhere();
        platform_.manager.to(piece, {.x = goal.x,
                                     .y = goal.y,
                                     .scale = random.between(5, 15) / 10.0,
                                     .alpha = random.between(3, 10) / 10.0,
                                     .rotation = random.between(-360, 360),
                                     .time = Millis{random.between(1000, 3000)},
                                     .then = [this, piece] { flutter(piece); }});
    }

    server::TemporaryFolder data_;
    Window window_{Window::Kind::Offscreen, kPhone};
    Platform platform_{{.dataDir = data_.path(), .pixels = kPhone}};
};

// The game's own share of a frame. The budget for 1,000 sprites is 1 ms.
void updateAndBatch(benchmark::State& state) {
    Confetti confetti(state.range());
    for (auto _ : state) {
        confetti.update();
        benchmark::DoNotOptimize(confetti.batch());
    }
    state.counters["draw_calls"] = confetti.batch().drawCalls;
}
BENCHMARK(updateAndBatch)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// With the driver's share too: reading the frame back makes it finish.
void updateAndDraw(benchmark::State& state) {
    Confetti confetti(state.range());
    for (auto _ : state) {
        confetti.update();
        benchmark::DoNotOptimize(confetti.capture());
    }
}
BENCHMARK(updateAndDraw)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
