#include "server/store/rankings.hpp"

#include <fmt/core.h>

#include "server/store/database.hpp"
#include "server/store/relations.hpp"

// The statements are put together from the fixed pieces below; ?1 is always the viewer.

namespace server {
namespace {

constexpr int kLeadersShown = 24;

std::string_view column(Score score) {
    switch (score) {
        case Score::Xp: return "xp";
        case Score::MonthlyWins: return "season_wins";
        case Score::Coins: return "coins";
    }
    return {};
}

std::string related(Relation relation) {
    return fmt::format("SELECT other FROM relations WHERE player = ?1 AND kind = {}",
                       static_cast<int>(relation));
}

// Makes SQLite look a few players up by id, where it would rather walk a whole index.
constexpr std::string_view kPlayersById = "players NOT INDEXED";

std::string_view source(Scope scope) {
    return scope == Scope::Friends ? kPlayersById : "players";
}

std::string within(Scope scope) {
    switch (scope) {
        case Scope::Friends: return fmt::format("id IN (SELECT ?1 UNION {})", related(Relation::Friend));
        case Scope::Country: return "country = (SELECT country FROM players WHERE id = ?1)";
        case Scope::World: return "TRUE";
    }
    return {};
}

Leader readLeader(Row row) {
    return {.id = row.next<PlayerId>(), .name = row.next<std::string>(), .score = row.next<std::int64_t>()};
}

}  // namespace

std::vector<Leader> Rankings::leaders(const Board& board) {
    const std::string sql = fmt::format(
        "SELECT id, name, {0} FROM {1} WHERE {2} AND id NOT IN ({3}) ORDER BY {0} DESC, id LIMIT ?2",
        column(board.score), source(board.scope), within(board.scope), related(Relation::Blocked));
    return database_.rows(readLeader, sql, board.viewer, kLeadersShown);
}

std::int64_t Rankings::place(const Board& board) {
    const std::string_view score = column(board.score);
    const auto own =
        database_
            .value<std::int64_t>(fmt::format("SELECT {} FROM players WHERE id = ?1", score), board.viewer)
            .value();
    const auto count = [&](std::string_view from, const std::string& condition) {
        const std::string sql =
            fmt::format("SELECT count(*) FROM {} WHERE {} AND {}", from, within(board.scope), condition);
        return database_.value<std::int64_t>(sql, board.viewer, own).value();
    };

    // Two plain ranges of an index are counted far faster than one scan that tests each row for a block.
    const std::string higher = fmt::format("{} > ?2", score);
    const std::string tiedAndOlder = fmt::format("{} = ?2 AND id < ?1", score);
    const std::string blockedAhead =
        fmt::format("id IN ({}) AND ({} OR {})", related(Relation::Blocked), higher, tiedAndOlder);
    return 1 + count(source(board.scope), higher) + count(source(board.scope), tiedAndOlder) -
           count(kPlayersById, blockedAhead);
}

}  // namespace server
