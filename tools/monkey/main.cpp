// Plays two games against a server at random, over a bad line, and stops at the first broken promise: a
// crash, a negative count, a missing asset, a leak, or a screen that cannot be left. Best under the
// sanitizers:
//
//     cmake --build --preset sanitize --target monkey && build/sanitize/bin/monkey --events 100000
//
// A run is a row of episodes with consecutive seeds, and a seed replays its episode.
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "monkey/episode.hpp"

namespace {

constexpr std::int64_t kEventsPerEpisode = 5000;

struct Options {
    std::uint64_t seed = 1;
    std::int64_t events = kEventsPerEpisode;
    bool verbose = false;
    std::string shots;
};

bool survives(const Options& options, std::uint64_t seed, monkey::Tally& tally) {
    // Told beforehand, since a sanitizer leaves no time for it afterwards.
    fmt::print(stderr, "Seed {}\n", seed);
    monkey::Episode episode(seed, tally, options.verbose);
    try {
        episode.run(static_cast<int>(std::min(kEventsPerEpisode, options.events - tally.events())));
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}. To see how: monkey --seed {} --verbose --shots .\n", error.what(), seed);
        if (!options.shots.empty()) episode.shoot(options.shots);
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App flags("Plays the game at random until something breaks");
    flags.add_option("--seed", options.seed, "Of the first episode")->capture_default_str();
    flags.add_option("--events", options.events, "How many, at least")->capture_default_str();
    flags.add_flag("--verbose", options.verbose, "Tell every event");
    flags.add_option("--shots", options.shots, "A folder for what both players see at a failure");
    CLI11_PARSE(flags, argc, argv);

    monkey::Tally tally;
    bool sound = true;
    for (std::uint64_t seed = options.seed; sound && tally.events() < options.events; ++seed) {
        sound = survives(options, seed, tally);
    }
    tally.print();
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "monkey: " << error.what() << '\n';
    return EXIT_FAILURE;
}
