// The running games that wait for push notices.
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/chat/peer.hpp"
#include "server/player_id.hpp"

namespace server {

class Listeners {
public:
    // A game listens on one connection, and so may a player: a newer one closes the one before.
    void add(PlayerId player, Peer& peer);
    void remove(PlayerId player, Peer& peer);
    bool listens(PlayerId player) const { return devices_.contains(player); }

    // Without a payload the notice says only that there is news, which the game reads from the inbox.
    void notify(PlayerId player, std::string_view payload = {});

private:
    std::unordered_map<PlayerId, std::vector<Peer*>> devices_;
};

}  // namespace server
