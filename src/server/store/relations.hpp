// Whom each player has befriended, silenced, blocked or reported.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "server/calendar.hpp"
#include "server/player_id.hpp"

namespace server {

class Database;

enum class Relation { Friend = 1, Silenced = 2, Blocked = 3 };

// Each relation is held by one player towards another; a friendship is one in each direction.
class Relations {
public:
    explicit Relations(Database& database) : database_(database) {}

    void set(PlayerId player, Relation relation, PlayerId other, bool holds);
    bool has(PlayerId player, Relation relation, PlayerId other);
    std::vector<PlayerId> list(PlayerId player, Relation relation);
    std::vector<std::pair<PlayerId, PlayerId>> everyPair(Relation relation);

    void befriend(PlayerId one, PlayerId other);

    // Leaves out the friends that the player has blocked.
    std::vector<PlayerId> friendsOf(PlayerId player);

    // Replaces the reporter's earlier report of the same player.
    void report(PlayerId reporter, PlayerId reported, std::string_view reason, Time now);

private:
    Database& database_;
};

}  // namespace server
