// How fast and how small the game is, beside a bare GL window measured in the same run:
//
//     cmake --preset release && cmake --build --preset release && build/release/bin/bench
//
// Everything is drawn off screen by the software renderer, at 640 x 1136. Names given as arguments pick
// scenes to measure alone, as a profiler wants: bench menu level-up
#include <cstdlib>
#include <iostream>
#include <sstream>

#include <fmt/core.h>

#include "bench/child.hpp"
#include "bench/scenes.hpp"

namespace {

using namespace bench;

constexpr std::string_view kTenRounds = "--ten-rounds";
constexpr const char* kBareWindow = "bench-bare-window";

const char* verdict(double value, double limit) {
    return value <= limit ? "ok" : "MISSED";
}

void compare(std::string_view what, std::string_view unit, double game, double bare, double limit) {
    fmt::print("{:<30}{:>8.0f} {}{:>10.0f} {}{:>8.2f}x   at most {}x: {}\n", what, game, unit, bare, unit,
               game / bare, limit, verdict(game / bare, limit));
}

// The two take turns, so that whatever else the machine is doing weighs on both alike.
void reportFirstFrame() {
    constexpr int kStarts = 15;
    Samples game;
    Samples bare;
    for (int start = 0; start < kStarts; ++start) {
        const server::TemporaryFolder data;
        game.add(runChild({"vuzezezuruza", "--data", data.path(), "--size", "640x1136"}, Until::FirstFrame)
                     .millis);
        bare.add(runChild({kBareWindow, "1", "1"}, Until::FirstFrame).millis);
    }
    compare("First frame", "ms", game.median(), bare.median(), 2);
}

void reportMemory() {
    compare("Peak memory after ten rounds", "MB", runChild({"bench", std::string(kTenRounds)}).peakMegabytes,
            runChild({kBareWindow, "1", "30"}).peakMegabytes, 1.8);
}

double tenLayersMillis() {
    Samples frames;
    std::istringstream lines(runChild({kBareWindow, "10", "60"}).output);
    for (double millis = 0; lines >> millis;) frames.add(millis);
    return frames.median();
}

void reportScenes(const std::vector<std::string_view>& chosen) {
    fmt::print("\nFrames are in processor time, on one thread.\n");
    // With no threads of its own the driver draws on this one, whose processor time is then the whole
    // frame's.
    ::setenv("LP_NUM_THREADS", "0", 1);
    for (const Scene& scene : scenes()) {
        if (!chosen.empty() && std::ranges::count(chosen, scene.name) == 0) continue;
        const auto [update, held, whole, drawCalls] = scene.play();
        const double layers = tenLayersMillis();
        fmt::print("\n{}: {} frames, up to {} draw calls\n", scene.name, whole.count(), drawCalls.worst());
        fmt::print("  update and batch   median {:5.2f} ms, p99 {:5.2f} ms   p99 at most 1 ms: {}\n",
                   update.median(), update.p99(), verdict(update.p99(), 1));
        fmt::print("    {} frames held back while their pictures were read or texts inked\n", held);
        fmt::print(
            "  whole frame        median {:5.1f} ms, p99 {:5.1f} ms   median at most ten layers, {:.1f} ms: "
            "{}\n",
            whole.median(), whole.p99(), layers, verdict(whole.median(), layers));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);

    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments == std::vector{kTenRounds}) {
        playTenRounds();
        return EXIT_SUCCESS;
    }
    if (arguments.empty()) {
        fmt::print("{:<30}{:>11}{:>13}\n", "", "game", "bare window");
        reportFirstFrame();
        reportMemory();
    }
    reportScenes(arguments);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
