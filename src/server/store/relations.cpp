/*
 * Keeps directed relations between players as rows of (player, kind, other), and reports in a
 * table of their own. Friendship is two such rows, while a block is one and leaves the friendship
 * rows in place; friendsOf filters it out on reading.
 */
#include "server/store/relations.hpp"

#include "server/store/database.hpp"

namespace server {

void Relations::set(PlayerId player, Relation relation, PlayerId other, bool holds) {
    // Both statements take player, kind and other in the same order, so the arguments fit either.
    // Repeating a call is harmless.
    database_.run(holds ? "INSERT OR IGNORE INTO relations VALUES (?, ?, ?)"
                        : "DELETE FROM relations WHERE player = ? AND kind = ? AND other = ?",
                  player, relation, other);
}

bool Relations::has(PlayerId player, Relation relation, PlayerId other) {
    return database_.any("SELECT 1 FROM relations WHERE player = ? AND kind = ? AND other = ?", player,
                         relation, other);
}

std::vector<PlayerId> Relations::list(PlayerId player, Relation relation) {
    return database_.rows([](Row row) { return row.next<PlayerId>(); },
                          "SELECT other FROM relations WHERE player = ? AND kind = ? ORDER BY other", player,
                          relation);
}

std::vector<std::pair<PlayerId, PlayerId>> Relations::everyPair(Relation relation) {
    return database_.rows(
        [](Row row) {
            // Braces fix the order of the two reads; as arguments of an ordinary call they could
            // be swapped, turning the relation round.
            return std::pair{row.next<PlayerId>(), row.next<PlayerId>()};
        },
        "SELECT player, other FROM relations WHERE kind = ?", relation);
}

// Two separate writes: without a transaction around them, a failure in the second could leave a
// one-sided friendship.
void Relations::befriend(PlayerId one, PlayerId other) {
    set(one, Relation::Friend, other, true);
    set(other, Relation::Friend, one, true);
}

std::vector<PlayerId> Relations::friendsOf(PlayerId player) {
    std::vector<PlayerId> friends = list(player, Relation::Friend);
    // Only the player's own blocks count: a friend who has blocked him stays in the list.
    std::erase_if(friends, [&](PlayerId other) { return has(player, Relation::Blocked, other); });
    return friends;
}

void Relations::report(PlayerId reporter, PlayerId reported, std::string_view reason, Time now) {
    database_.run("REPLACE INTO reports VALUES (?, ?, ?, ?)", reporter, reported, reason, now);
}

}  // namespace server
