// The command line that the game and its tools share.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/settings.hpp"

namespace platform {

struct Flags {
    Settings settings;
    std::string dataDir;
    std::optional<Size> pixels;
    bool launchedByNotification = false;
};

// A flag with a value that only one program has. `read` may throw std::runtime_error.
struct OwnFlag {
    std::string name;
    std::string valueName;
    std::string help;
    std::function<void(const std::string& value)> read;
};

// Nothing when help was asked for, and has been printed. Throws std::runtime_error with one line.
std::optional<Flags> parseFlags(std::span<const char* const> arguments, const std::string& description,
                                const std::vector<OwnFlag>& ownFlags = {});

}  // namespace platform
