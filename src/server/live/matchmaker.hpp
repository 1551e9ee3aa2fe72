// The players who wait for a random opponent.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "server/live/roster.hpp"

namespace server {

// Only equal searches meet.
struct Search {
    int category;
    std::optional<std::int64_t> bet;  // The earlier online generation plays for nothing and names none.

    auto operator<=>(const Search&) const = default;
};

struct Pairing {
    PlayerId opponent;
    std::int64_t matchId;
};

class Matchmaker {
public:
    explicit Matchmaker(const Roster& roster) : roster_(roster) {}

    // Takes the opponent who has waited longest, or else leaves the player waiting for as long as he
    // is online. Either way it replaces his earlier search.
    std::optional<Pairing> search(PlayerId player, const Search& search);

    void withdraw(PlayerId player);

    // A player who waits takes deals only from the finder whom he was given, if any yet.
    bool mayDeal(PlayerId dealer, PlayerId to) const;
    // The waiting player has answered his finder's deal: the search of both is over.
    void answered(PlayerId dealer, PlayerId accepter);

private:
    std::optional<PlayerId> firstOpponent(PlayerId player, const Search& search) const;
    void forget(PlayerId player);

    const Roster& roster_;
    mutable std::mutex mutex_;
    std::map<Search, std::vector<PlayerId>> queues_;
    std::unordered_map<PlayerId, Search> searches_;
    std::unordered_map<PlayerId, PlayerId> finders_;  // Of the players who were found and await a deal.
    std::int64_t lastMatchId_ = 0;
};

}  // namespace server
