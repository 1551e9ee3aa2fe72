// The running games that wait for push notices.
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/chat/peer.hpp"
#include "server/player_id.hpp"

namespace server {

// News of the inbox reaches a device at once, and then at most once between two of its heartbeats: a
// notice says only that there is news, so the notices that come meanwhile become one at the next beat,
// and a flood of them shows a player no more than a toast every few seconds.
class Listeners {
public:
    // A game listens on one connection, and so may a player: a newer one closes the one before.
    void add(PlayerId player, Peer& peer);
    void remove(PlayerId player, Peer& peer);
    bool listens(PlayerId player) const { return devices_.contains(player); }

    // Without a payload the notice says only that there is news, which the game reads from the inbox. A
    // payload is news of its own, and goes at once.
    void notify(PlayerId player, std::string_view payload = {});

    // The device's heartbeat: it gets the news that has waited since its last notice.
    void beat(PlayerId player, Peer& peer);

private:
    struct Device {
        Peer* peer;
        bool told = false;     // since the last beat
        bool waiting = false;  // news since the last notice
    };

    std::unordered_map<PlayerId, std::vector<Device>> devices_;
};

}  // namespace server
