// The matches of the earliest online generation: who waits for whom, and the matches that were made, with
// whose turn it is.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/calendar.hpp"
#include "server/player_id.hpp"

namespace server {

struct EarlyMatch {
    std::int64_t id = 0;
    PlayerId first{};  // who begins: the one who had waited
    PlayerId second{};
    std::string word;
    PlayerId turn{};
    bool over = false;

    bool has(PlayerId player) const { return player == first || player == second; }
    PlayerId opponentOf(PlayerId player) const { return player == first ? second : first; }
};

// What a player tells of his move; each is pushed to the opponent under the same number.
enum class EarlyMove { TurnOver = 2, LetterFound = 10, Won = 20 };

// Searches last a few minutes, or until the searcher searches again. It plays for nothing and lives in
// memory only.
class EarlyMatches {
public:
    using Apart = std::function<bool(PlayerId, PlayerId)>;

    // Pairs the player with whoever has waited longest and is not kept apart from him, or leaves him waiting.
    std::optional<EarlyMatch> searchAnyone(PlayerId player, const std::string& word, Time now,
                                           const Apart& apart);
    // A match once the named player has asked for this one too; until then the player waits for him.
    std::optional<EarlyMatch> ask(PlayerId player, PlayerId named, const std::string& word, Time now);

    // Only one of its two players finds a match.
    std::optional<EarlyMatch> find(PlayerId player, std::int64_t matchId) const;
    // The player's last match, over or not.
    std::optional<EarlyMatch> lastOf(PlayerId player) const;

    // Nothing unless the move is the player's to make in his present match. It passes the turn or ends it.
    std::optional<EarlyMatch> move(PlayerId player, std::int64_t matchId, EarlyMove move);
    // A player who leaves his match ends it for both.
    void leave(PlayerId player, std::int64_t matchId);

private:
    struct Wait {
        PlayerId player;
        std::optional<PlayerId> named;  // nobody: anyone who searches at random
        Time since;
    };

    EarlyMatch make(PlayerId waiting, PlayerId finder, const std::string& word);
    void forget(PlayerId player, Time now);

    mutable std::mutex mutex_;
    std::vector<Wait> waiting_;  // oldest first
    std::map<std::int64_t, EarlyMatch> matches_;
    std::map<PlayerId, std::int64_t> lastMatch_;
    std::int64_t lastId_ = 0;
};

}  // namespace server
