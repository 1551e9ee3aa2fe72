/*
 * Takes a player from the chat ticket through the search to the settled result. The live objects
 * carry the match between requests: the matchmaker pairs two searches, the referee is given the
 * pair and its terms, and reportWin later asks that referee for a verdict before the ledger moves
 * anything. An empty search or word list is a normal reply with "existe" false, while broken
 * preconditions are refused.
 */
#include "server/scripts/matches.hpp"

#include <nlohmann/json.hpp>

#include "common/text.hpp"
#include "server/secrets.hpp"

namespace server {
namespace {

// Also the upper limit for "categoria", so real categories must stay below it.
constexpr int kAnyCategory = 100;

// The game has two ways to say "any": 0 and 100.
int readCategory(const Params& params) {
    const auto category = static_cast<int>(params.integer("categoria", {0, kAnyCategory}));
    // Both ways are folded into one value, so the matchmaker sees 0 and 100 as the same wish.
    // Other numbers must name a known category.
    if (category == 0 || category == kAnyCategory) return kAnyCategory;
    if (!common::buscaCategoria(category)) Params::reject("categoria");
    return category;
}

void requireReadyToPlay(const Call& call, const Search& search) {
    // Must match the id derived from the signed-in caller, so nobody searches under another's.
    if (call.params.required("jugadoridmultiplayer") != chatId(call.caller)) {
        throw Refusal(Status::Forbidden, "that is another player's chat id");
    }
    if (!call.live.roster.online(call.caller)) throw Refusal(Status::Conflict, "connect to the chat first");
    // A search without a bet passes even with no coins, since an empty optional is less than any
    // number. With 50 coins a bet of 50 passes and 51 is refused.
    if (search.bet > call.store.players().get(call.caller).coins) {
        throw Refusal(Status::Conflict, "not enough coins for that bet");
    }
}

// The fields that end in 1 describe the opponent, whichever of the two players asks.
Json pairingRow(const Pairing& pairing, const Player& opponent, int category) {
    return {{"idpartida", pairing.matchId},
            {"idjugador1", loginId(opponent.id)},
            {"categoria", category},
            {"ganados1", opponent.wins},
            {"perdidos1", opponent.losses},
            {"push1", opponent.pushToken},
            {"jugadoridmultiplayer", chatId(opponent.id)}};
}

Json found(const Json& row) {
    return {{"existe", true}, {"data", Json::array({row})}};
}

Json nothingFound() {
    return {{"existe", false}};
}

// The pointers reach into the list, which must outlive the result.
std::vector<const common::EntradaPalabra*> playable(const std::vector<common::EntradaPalabra>& list) {
    std::vector<const common::EntradaPalabra*> entries;
    for (const auto& entry : list) {
        if (common::jugable(entry.respuesta)) entries.push_back(&entry);
    }
    return entries;
}

Json countsRow(const Player& player) {
    return {{"ganados", player.wins}, {"perdidos", player.losses}};
}

}  // namespace

Json chatTicket(const Call& call) {
    const auto ticket = call.live.tickets.issue(call.caller, call.now);
    // No ticket means that the caller has drawn too many lately.
    if (!ticket) throw Refusal(Status::TooManyRequests, "too many tickets of late");
    return {{"id", loginId(call.caller)}, {"ticket", *ticket}};
}

Json announceConnection(const Call& call) {
    if (!common::safeId(call.params.required("idmultiplayer"))) Params::reject("idmultiplayer");
    call.store.players().markSeen(call.caller, call.now);
    return success();
}

Json searchMatch(const Call& call) {
    const Search search{.category = readCategory(call.params), .bet = call.params.optionalInteger("apuesta")};
    requireReadyToPlay(call, search);

    const auto pairing = call.live.matchmaker.search(call.caller, search);
    if (!pairing) return nothingFound();
    // The referee must know the pair before either player can claim a win. A missing bet becomes 0
    // here and in reportWin, so the terms of both compare alike.
    call.live.referee.paired(call.caller, pairing->opponent,
                             {.matchId = pairing->matchId, .bet = search.bet.value_or(0)});
    return found(pairingRow(*pairing, call.store.players().get(pairing->opponent), search.category));
}

Json withdrawSearch(const Call& call) {
    call.live.matchmaker.withdraw(call.caller);
    return success();
}

Json matchWord(const Call& call) {
    const auto category = static_cast<int>(call.params.integer("categoria", {1, common::categorias.size()}));
    const auto entries = playable(call.words.lista(category));
    // Keeps the draw below from running on an empty list.
    if (entries.empty()) return nothingFound();
    const common::EntradaPalabra& entry = *entries[randomBelow(entries.size())];
    return found({{"palabra", entry.respuesta}, {"pista", entry.definicion}});
}

Json winsAndLosses(const Call& call) {
    // The order carries the meaning: the caller's counts first, then those of "id2".
    return {{"data", Json::array({countsRow(call.store.players().get(call.caller)),
                                  countsRow(call.otherPlayer("id2"))})}};
}

Json reportWin(const Call& call) {
    const PlayerId loser = call.otherPlayer("idjugador2").id;
    const Terms terms{.matchId = call.params.optionalInteger("idpartida").value_or(0),
                      .bet = call.params.optionalInteger("apuesta").value_or(0)};
    // Both the loser and the terms are the caller's word, so the referee has to confirm them
    // first. On any verdict but Won the request ends before the ledger is touched.
    const Verdict verdict = call.live.referee.claimWin(call.caller, loser, terms, call.now);
    if (verdict != Verdict::Won) throw Refusal(Status::Conflict, std::string(reason(verdict)));
    const Settlement settlement = call.store.ledger().settle(call.caller, loser, terms.bet, call.now);
    // Tells whether the settlement topped the loser up: 1 if so, else 0.
    return {{"afectados", settlement.loserToppedUp ? 1 : 0}};
}

}  // namespace server
