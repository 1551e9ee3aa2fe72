/*
 * Hands lines to the sink, and lets the set of missing names decide whether a report is new enough
 * to log.
 */
#include "platform/console.hpp"

#include <iostream>

namespace platform {

Console::Console(Sink sink) : sink_(std::move(sink)) {}

void Console::log(std::string_view line) const {
    if (sink_) {
        sink_(line);
    } else {
        std::cerr << line << '\n';
    }
}

void Console::reportMissing(const std::string& asset) {
    if (missing_.insert(asset).second) log("Missing asset: " + asset);
}

}  // namespace platform
