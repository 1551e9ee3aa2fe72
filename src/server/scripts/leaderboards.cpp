/*
 * Serves the rankings and takes posted XP. A request for a ranking also writes: it keeps the
 * caller's country and starts the season if needed, and both must come before the rows are read.
 */
#include "server/scripts/leaderboards.hpp"

#include <nlohmann/json.hpp>

#include "common/text.hpp"

namespace server {
namespace {

Board readBoard(const Call& call) {
    return {.viewer = call.caller,
            .score = call.params.choice<Score>("tipo", {{"otroxp", Score::Xp},
                                                        {"victoriasmensual", Score::MonthlyWins},
                                                        {"leadercoronas", Score::Coins}}),
            .scope = call.params.choice<Scope>(
                "modo", {{"friends", Scope::Friends}, {"local", Scope::Country}, {"global", Scope::World}})};
}

// A player belongs to the country that he last asked under.
void keepCountry(const Call& call) {
    const auto country = call.params.find("pais");
    // Without the parameter the country stored earlier stays.
    if (!country) return;
    if (!common::safeId(*country)) Params::reject("pais");
    call.store.players().setCountry(call.caller, *country);
}

}  // namespace

Json leaderboard(const Call& call) {
    const Board board = readBoard(call);
    // The score's key in each row repeats the requested "tipo": for "leadercoronas" a row holds
    // {"leadercoronas": 50}.
    const std::string scoreKey = call.params.required("tipo");
    keepCountry(call);
    // Precedes both queries, so that the rows and the caller's place belong to the same season.
    call.store.ledger().startSeason(call.now);

    Json rows = Json::array();
    for (const Leader& leader : call.store.rankings().leaders(board)) {
        rows.push_back({{"idlogueo", loginId(leader.id)}, {"nombre", leader.name}, {scoreKey, leader.score}});
    }
    return {{"leaderboard", rows}, {"miposicion", call.store.rankings().place(board)}};
}

Json postScore(const Call& call) {
    const std::int64_t score = call.params.integer("score");
    const bool isXp = call.params.choice<bool>("idleaderboard", {{"solo", true}, {"multijugador", false}});
    // A "multijugador" score is read, dropped and still answered with success.
    if (isXp) call.store.players().raiseXpTo(call.caller, score);
    return success();
}

}  // namespace server
