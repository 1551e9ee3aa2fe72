/*
 * Reads the command line in two stages. The parser first puts raw texts into Typed, and the data
 * folder and the notification flag straight into Flags; only then are the settings and the screen
 * size worked out, so it does not matter in which order the shared flags were typed. The readers
 * of a program's own flags run earlier, during parsing, before any settings are loaded.
 */
#include "platform/flags.hpp"

#include <iostream>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "common/text.hpp"

namespace platform {
namespace {

// The flags that override one another, as they were typed.
struct Typed {
    std::string settings;
    std::string server;
    std::string chat;
    std::string size;
};

// An empty optional compares less than any number, so a text that is no integer fails the first
// test and comes out as nothing. 120 and 4096 themselves pass.
std::optional<std::int64_t> parseSide(const std::string& text) {
    constexpr int kFewestPixels = 120;
    constexpr int kMostPixels = 4096;
    const auto pixels = common::parseInteger(text);
    return pixels >= kFewestPixels && pixels <= kMostPixels ? pixels : std::nullopt;
}

Size parseSize(const std::string& text) {
    const auto sides = common::split(text, 'x');
    const auto width = parseSide(sides.front());
    const auto height = parseSide(sides.back());
    // The count catches what the two sides miss: 640 alone is both its first and its last part,
    // and 640x9x1136 has two good ends.
    if (sides.size() != 2 || !width || !height) {
        throw std::runtime_error('"' + text + "\" is not a screen size such as 640x1136");
    }
    return {*width, *height};
}

void declareShared(CLI::App& parser, Flags& flags, Typed& typed) {
    parser.add_option("--data", flags.dataDir, "Where the game keeps its files")->type_name("DIR");
    parser.add_option("--settings", typed.settings, "Overrides of the default settings")->type_name("FILE");
    parser.add_option("--server", typed.server, "The game server, web host and graph host")->type_name("URL");
    parser.add_option("--chat", typed.chat, "The chat server")->type_name("HOST:PORT");
    parser.add_option("--size", typed.size, "The screen in pixels")->type_name("640x1136");
    parser.add_flag("--from-notification", flags.launchedByNotification, "Start as a notification does");
}

Settings settingsFrom(const Typed& typed) {
    Settings settings = Settings::load(typed.settings);
    if (!typed.server.empty()) settings.useServer(typed.server);
    if (!typed.chat.empty()) settings.useChat(typed.chat);
    return settings;
}

}  // namespace

std::optional<Flags> parseFlags(std::span<const char* const> arguments, const std::string& description,
                                const std::vector<OwnFlag>& ownFlags) {
    Flags flags;
    Typed typed;
    CLI::App parser(description);
    declareShared(parser, flags, typed);
    for (const OwnFlag& flag : ownFlags) {
        parser.add_option_function<std::string>(flag.name, flag.read, flag.help)->type_name(flag.valueName);
    }

    try {
        // Only the call for help is caught below. Other parse errors go on to the caller, since
        // CLI11's errors are std::runtime_error too.
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        std::cout << parser.help();
        return std::nullopt;
    }
    flags.settings = settingsFrom(typed);
    if (!typed.size.empty()) flags.pixels = parseSize(typed.size);
    return flags;
}

}  // namespace platform
