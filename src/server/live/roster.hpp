// What the relay and the matchmaker must know of players without waiting for the database.
#pragma once

#include <utility>

#include "server/live/locked_set.hpp"
#include "server/player_id.hpp"

namespace server {

class Roster {
public:
    void setOnline(PlayerId player, bool online) { online_.set(player, online); }
    bool online(PlayerId player) const { return online_.contains(player); }

    void setBlocked(PlayerId blocker, PlayerId other, bool blocked) {
        blocks_.set({blocker, other}, blocked);
    }
    bool blocks(PlayerId blocker, PlayerId other) const { return blocks_.contains({blocker, other}); }

private:
    LockedSet<PlayerId> online_;
    LockedSet<std::pair<PlayerId, PlayerId>> blocks_;
};

}  // namespace server
