/*
 * Pairs the earliest generation's players and passes their moves on. The shared state is
 * call.live.early: each script changes or checks it first, and only then tells the other player
 * through the postman. A search either completes a pair at once, so that the caller reads the
 * match in his reply and the one who waited gets a notice, or finds nobody yet. Moves, departures
 * and refusals are accepted only if that state agrees.
 */
#include "server/scripts/early_matches.hpp"

#include <nlohmann/json.hpp>

#include "common/query.hpp"
#include "common/text.hpp"
#include "server/secrets.hpp"

namespace server {
namespace {

constexpr std::size_t kLongestPushToken = 256;
// Caps totalaencontrar, and through it letrasencontradas.
constexpr std::int64_t kMostTiles = 60;

enum class Kind { Anyone, Named };
// Matters only for a named opponent; a search for anyone reads it but does not act on it.
enum class Asks { Search, Rematch };

// Draws evenly among the playable words of the category. The pointers reach into call.words, so
// only the chosen answer is copied.
std::string pickWord(const Call& call) {
    const auto category = static_cast<int>(call.params.integer("categoria", {1, common::categorias.size()}));
    std::vector<const common::EntradaPalabra*> entries;
    for (const auto& entry : call.words.lista(category)) {
        if (common::jugable(entry.respuesta)) entries.push_back(&entry);
    }
    // Must come before the draw, which needs at least one entry to choose from.
    if (entries.empty()) throw Refusal(Status::NotFound, "no word in that category");
    return entries[randomBelow(entries.size())]->respuesta;
}

// What the game reads as `OponenteEncontrado`: the opponent, the word, and who begins.
Json found(const Call& call, const EarlyMatch& match) {
    // The reply is seen from the caller's side. If the turn is player 7's, player 7 reads "turno"
    // 1 and his opponent reads 2.
    const Player opponent = call.store.players().get(match.opponentOf(call.caller));
    return {{"data", {{"idpartida", match.id}}},
            {"idpartida", match.id},
            {"nombre", opponent.name},
            {"ganados", opponent.wins},
            {"perdidos", opponent.losses},
            {"idlogueo", loginId(opponent.id)},
            {"idjugador", playerNumber(opponent.id)},
            {"pushtoken", opponent.pushToken},
            {"palabra", match.word},
            {"turno", match.turn == call.caller ? 1 : 2}};
}

// No match means that the caller has to wait, and the reply says so with "existe" false. Otherwise
// the opponent was waiting already and must be told, since he has no reply of his own to read it
// from.
Json made(const Call& call, const std::optional<EarlyMatch>& match) {
    if (!match) return {{"existe", false}};
    const PlayerId waiting = match->opponentOf(call.caller);
    call.postman.tell(waiting, foundNotice(*match));
    return found(call, *match);
}

void tell(const Call& call, PlayerId player, std::string payload) {
    call.postman.tell(player, std::move(payload));
}

// Checks the caller himself, the player's existence, blocks and then the right to ask, and refuses
// at the first that fails.
PlayerId named(const Call& call, Asks request) {
    const PlayerId other = call.params.playerByNumber("idjugador2").value();
    if (other == call.caller) Params::reject("idjugador2");
    if (!call.store.players().find(other)) throw Refusal(Status::NotFound, "no such player");
    // Asked in both directions, so a block by either player is enough.
    if (call.live.roster.blocks(other, call.caller) || call.live.roster.blocks(call.caller, other))
        throw Refusal(Status::Forbidden, "that player does not play with you");
    if (request == Asks::Rematch) {
        // A rematch needs no friendship, only that the caller's last match was with this player.
        const auto last = call.live.early.lastOf(call.caller);
        if (!last || !last->has(other))
            throw Refusal(Status::Forbidden, "a rematch is only for your last opponent");
    } else if (!call.store.relations().has(call.caller, Relation::Friend, other)) {
        throw Refusal(Status::Forbidden, "only a friend can be challenged");
    }
    return other;
}

}  // namespace

Json earlySearch(const Call& call) {
    const std::string token = call.params.text("jugadortoken", kLongestPushToken);
    if (token.empty() || !common::safeId(token)) Params::reject("jugadortoken");
    // Kept before any pairing, because found() hands each player the token stored for his
    // opponent.
    call.store.players().setPushToken(call.caller, token);

    // With a number this only looks a match up: the same word and turn come back, nobody is told,
    // and no other match is left.
    if (const auto matchId = call.params.optionalInteger("idpartida")) {
        const auto match = call.live.early.find(call.caller, *matchId);
        if (!match) throw Refusal(Status::NotFound, "no such match of yours");
        return found(call, *match);
    }
    const auto request =
        call.params.choice<Asks>("solicitud", {{"buscapartida", Asks::Search}, {"revancha", Asks::Rematch}});
    const auto kind = call.params.choice<Kind>("tipo", {{"1", Kind::Anyone}, {"2", Kind::Named}});
    // Drawn before the old match is left, so a category without words refuses the search and
    // leaves that match on.
    const std::string word = pickWord(call);
    // A search comes from the lobby, so a match of the caller's that was still on has been left.
    if (const auto left = call.live.early.leave(call.caller))
        tell(call, left->opponentOf(call.caller), leftNotice(*left));
    if (kind == Kind::Named) {
        const PlayerId other = named(call, request);
        // Without a match, a challenge is sent only if the other player has not silenced the
        // caller and mayTell agrees. The silencer comes first in has(). mayTell stands last, so it
        // is asked only when all else allows the notice.
        const auto match = call.live.early.ask(call.caller, other, word, call.now);
        // A rematch is asked for on both sides of the same result, so it needs no telling.
        if (!match && request == Asks::Search &&
            !call.store.relations().has(other, Relation::Silenced, call.caller) &&
            call.live.early.mayTell(call.caller, other, call.now))
            tell(call, other,
                 challengedNotice(call.caller, call.store.players().get(call.caller).name, token));
        return made(call, match);
    }

    const Roster& roster = call.live.roster;
    // Hands the roster's blocks to the matchmaking as a plain test on two players.
    const auto apart = [&roster](PlayerId one, PlayerId other) { return roster.blocks(one, other); };
    return made(call, call.live.early.searchAnyone(call.caller, word, call.now, apart));
}

Json earlyMove(const Call& call) {
    const std::int64_t matchId = call.params.integer("idpartida");
    const auto move = call.params.choice<EarlyMove>(
        "tipo", {{"2", EarlyMove::TurnOver}, {"10", EarlyMove::LetterFound}, {"20", EarlyMove::Won}});
    const std::int64_t total = call.params.integer("totalaencontrar", {1, kMostTiles});
    // The total just read is the upper bound: with a total of 9, 0 to 9 pass and 10 does not. Both
    // counts are only forwarded, not stored here.
    const std::int64_t foundTiles = call.params.integer("letrasencontradas", {0, total});

    // Without a match the move is refused before the opponent hears of it. What he gets as "tipo"
    // is the number of the EarlyMove value, so renumbering that enum would change the notices.
    const auto match = call.live.early.move(call.caller, matchId, move);
    if (!match) throw Refusal(Status::Conflict, "that move is not yours to make");
    call.postman.tell(match->opponentOf(call.caller),
                      common::formatQuery({{"tipo", std::to_string(static_cast<int>(move))},
                                           {"idpartida", std::to_string(matchId)},
                                           {"letrasencontradas", std::to_string(foundTiles)},
                                           {"totalaencontrar", std::to_string(total)}}));
    return success();
}

Json earlyLeave(const Call& call) {
    if (const auto matchId = call.params.optionalInteger("idpartida")) {
        const auto match = call.live.early.leave(call.caller, *matchId);
        if (!match) throw Refusal(Status::Conflict, "no match of yours is on under that number");
        tell(call, match->opponentOf(call.caller), leftNotice(*match));
        return success();
    }
    // Unlike leaving a numbered match, leaving the lobby is not refused when no match is on.
    // tellDeparture decides who hears of it and sends through the callback.
    tellDeparture(call.caller, call.live.early.depart(call.caller),
                  [&call](PlayerId player, std::string payload) { tell(call, player, std::move(payload)); });
    return success();
}

Json earlyDecline(const Call& call) {
    const auto challenger = call.params.playerByNumber("idjugador2");
    if (!challenger) Params::reject("idjugador2");
    // The challenge must exist before anything is sent, so a player who never challenged the
    // caller gets no refusal from him.
    if (!call.live.early.decline(call.caller, *challenger))
        throw Refusal(Status::NotFound, "nobody waits for you under that number");
    tell(call, *challenger, turnedDownNotice(call.caller));
    return success();
}

}  // namespace server
