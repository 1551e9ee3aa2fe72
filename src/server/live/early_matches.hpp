// The matches of the earliest online generation: who waits for whom, and the matches that were made, with
// whose turn it is.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/aviso_temprano.hpp"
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
enum class EarlyMove {
    TurnOver = static_cast<int>(common::AvisoTemprano::CambiaTurno),
    LetterFound = static_cast<int>(common::AvisoTemprano::EncontroLetra),
    Won = static_cast<int>(common::AvisoTemprano::Perdi),
};

// What else a player's games are pushed, under these numbers.
enum class EarlyNotice {
    Found = static_cast<int>(common::AvisoTemprano::Encontrada),
    Challenged = static_cast<int>(common::AvisoTemprano::Reto),
    TurnedDown = static_cast<int>(common::AvisoTemprano::Rechazo),
    OpponentLeft = static_cast<int>(common::AvisoTemprano::Abandono),
};

// What is left behind by a player who has gone from this generation.
struct EarlyDeparture {
    std::optional<EarlyMatch> ended;   // his match, which is over for its opponent too
    std::vector<PlayerId> turnedDown;  // who had challenged him and waited
};

using EarlyPush = std::function<void(PlayerId, std::string payload)>;

// The notices, as queries.
std::string foundNotice(const EarlyMatch& match);
std::string leftNotice(const EarlyMatch& match);
std::string turnedDownNotice(PlayerId decliner);
// What the named friend's lobby needs to show the challenge and to answer it.
std::string challengedNotice(PlayerId challenger, const std::string& name, const std::string& pushToken);
// Tells the opponent of the ended match, and each challenger, that the player has gone.
void tellDeparture(PlayerId player, const EarlyDeparture& departure, const EarlyPush& push);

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
    // A player who leaves his match ends it for both. Nothing unless it was his and still on. Without a
    // number, whatever match of his is on.
    std::optional<EarlyMatch> leave(PlayerId player, std::optional<std::int64_t> matchId = std::nullopt);
    // His searches lapse, his match ends, and whoever waited for him alone is turned down.
    EarlyDeparture depart(PlayerId player);
    // Whether the challenger was waiting for the player alone; he waits no more.
    bool decline(PlayerId player, PlayerId challenger);

    // A challenge is told to the player it names only so often, and a challenger tells only a few a minute.
    bool mayTell(PlayerId challenger, PlayerId named, Time now);
    // Searching lately, or in a match that is on, and not gone since.
    bool present(PlayerId player, Time now) const;

private:
    struct Wait {
        PlayerId player;
        std::optional<PlayerId> named;  // nobody: anyone who searches at random
        Time since;
    };

    struct Told {
        PlayerId challenger;
        PlayerId named;
        Time at;
    };

    EarlyMatch make(PlayerId waiting, PlayerId finder, const std::string& word);
    void forget(PlayerId player, Time now);
    std::optional<EarlyMatch> endPresent(PlayerId player, std::optional<std::int64_t> matchId);

    mutable std::mutex mutex_;
    std::vector<Wait> waiting_;  // oldest first
    std::map<PlayerId, Time> searched_;
    std::deque<Told> told_;  // oldest first
    std::map<std::int64_t, EarlyMatch> matches_;
    std::map<PlayerId, std::int64_t> lastMatch_;
    std::int64_t lastId_ = 0;
};

}  // namespace server
