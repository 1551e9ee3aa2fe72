/*
 * Plays a game by commands from standard input and writes the answers to standard output. The
 * flags are parsed into pilot::Options, from which obeyInput builds one Pilot that lives until the
 * input ends. Errors in the flags or at start-up go to standard error with a failing exit code,
 * while errors in commands are answered by the interpreter.
 */
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "common/text.hpp"
#include "pilot/interpreter.hpp"
#include "pilot/pilot.hpp"
#include "platform/disk.hpp"
#include "platform/flags.hpp"

namespace {

std::uint64_t parseSeed(const std::string& text) {
    const auto seed = common::parseInteger(text);
    if (!seed) throw std::runtime_error("The seed must be a whole number");
    // A negative number is accepted and wraps round: -1 becomes the largest 64-bit value.
    return static_cast<std::uint64_t>(*seed);
}

std::string readRecord(const std::string& path) {
    const auto json = platform::readFile(path);
    if (!json) throw std::runtime_error("Cannot read the record " + path);
    return *json;
}

std::optional<pilot::Options> parseOptions(std::span<const char* const> arguments) {
    pilot::Options options;
    const std::vector<platform::OwnFlag> ownFlags{
        {"--seed", "N", "Where chance starts", [&](const auto& text) { options.seed = parseSeed(text); }},
        {"--record", "FILE", "Plain JSON to start from; a saved game is moved aside",
         [&](const auto& path) { options.record = readRecord(path); }},
    };
    const auto flags =
        platform::parseFlags(arguments, "Plays the game by commands on standard input", ownFlags);
    // No flags and no exception means there is nothing to play, and main then exits with success.
    if (!flags) return std::nullopt;

    options.settings = flags->settings;
    options.dataDir = flags->dataDir;
    options.pixels = flags->pixels.value_or(options.pixels);
    options.launchedByNotification = flags->launchedByNotification;
    return options;
}

void obeyInput(pilot::Options options) {
    pilot::Pilot pilot(std::move(options));
    pilot::Interpreter interpreter(pilot);
    for (std::string line; std::getline(std::cin, line);) {
        // An empty line gets no answer at all. The flush of endl lets a program on the other end
        // of a pipe read each answer before it sends the next command.
        if (!line.empty()) std::cout << interpreter.answer(line) << std::endl;
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (auto options = parseOptions({argv, argv + argc})) obeyInput(std::move(*options));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "pilot: " << error.what() << '\n';
    return EXIT_FAILURE;
}
