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

// The players of a scope, as the start of a FROM clause that further conditions follow with AND.
std::string playersOf(Scope scope) {
    switch (scope) {
        case Scope::Friends:
            return fmt::format("players NOT INDEXED WHERE id IN (SELECT ?1 UNION {})",
                               related(Relation::Friend));
        case Scope::Country: return "players WHERE country = (SELECT country FROM players WHERE id = ?1)";
        case Scope::World: return "players WHERE TRUE";
    }
    return {};
}

Leader readLeader(Row row) {
    return {.id = row.next<PlayerId>(), .name = row.next<std::string>(), .score = row.next<std::int64_t>()};
}

}  // namespace

std::vector<Leader> Rankings::leaders(const Board& board) {
    const std::string sql =
        fmt::format("SELECT id, name, {0} FROM {1} AND id NOT IN ({2}) ORDER BY {0} DESC, id LIMIT ?2",
                    column(board.score), playersOf(board.scope), related(Relation::Blocked));
    return database_.rows(readLeader, sql, board.viewer, kLeadersShown);
}

std::int64_t Rankings::place(const Board& board) {
    // Two plain ranges of an index are counted far faster than one scan that tests each row for a block.
    const std::string sql = fmt::format(
        "WITH own (score) AS (SELECT {0} FROM players WHERE id = ?1) SELECT 1"
        " + (SELECT count(*) FROM {1} AND {0} > (SELECT score FROM own))"
        " + (SELECT count(*) FROM {1} AND {0} = (SELECT score FROM own) AND id < ?1)"
        " - (SELECT count(*) FROM {1} AND id IN ({2}) AND (+{0}, -id) > ((SELECT score FROM own), -?1))",
        column(board.score), playersOf(board.scope), related(Relation::Blocked));
    return database_.value<std::int64_t>(sql, board.viewer).value();
}

}  // namespace server
