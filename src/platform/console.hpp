// The game's log: plain lines, without levels or files. Never give it a key or a token.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace platform {

class Console {
public:
    using Sink = std::function<void(std::string_view line)>;

    // Without a sink the lines go to stderr.
    explicit Console(Sink sink = {});

    void log(std::string_view line) const;

    // Notes a picture or a sound that is not there, and logs it the first time.
    void reportMissing(const std::string& asset);
    const std::set<std::string>& missing() const { return missing_; }

private:
    Sink sink_;
    std::set<std::string> missing_;
};

}  // namespace platform
