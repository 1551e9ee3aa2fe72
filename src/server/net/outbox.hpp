// The lines that wait for one chat reader.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/player_id.hpp"

namespace server {

// Each line waits in the share of the player whose doing it was, and each share is bounded. The shares take
// turns by their bytes, so that however many write to one reader, the lines of each get through at an even
// part of his pace, and none can fill the place of another.
class Outbox {
public:
    // The reader's own share: the answers to him.
    static constexpr PlayerId kOwn{0};

    explicit Outbox(std::size_t share) : share_(share) {}

    // Adds nothing, and says so, when that share is full.
    bool add(std::string_view line, PlayerId cause);

    // What to write next: whole lines taken in turn, while any wait.
    std::string_view next();
    void written(std::size_t bytes) { taken_.erase(0, bytes); }

    bool empty() const { return taken_.empty() && turns_.empty(); }

private:
    struct Share {
        std::deque<std::string> lines;
        std::size_t bytes = 0;
        std::size_t credit = 0;
    };

    std::size_t share_;
    std::unordered_map<PlayerId, Share> shares_;
    std::deque<PlayerId> turns_;  // The shares that hold a line, the next to go first.
    std::string taken_;           // Out of the shares, and not yet written.
};

}  // namespace server
