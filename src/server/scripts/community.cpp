/*
 * Answers profile lookups, the lobby's friend list and the switches between two players. Facts
 * come from the store, and the live roster adds who is online. publicRow is the base that
 * profileRow and friendRow extend, so a field added there shows up in profiles, friend rows and
 * the caller's own lobby row alike. Blocking is written to the store and to the roster, silencing
 * to the store alone.
 */
#include "server/scripts/community.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "common/text.hpp"

namespace server {
namespace {

constexpr std::size_t kLongestReason = 200;

Json publicRow(const Player& player) {
    return {{"idlogueo", loginId(player.id)}, {"idjugador", playerNumber(player.id)},
            {"nombre", player.name},          {"ganados", player.wins},
            {"perdidos", player.losses},      {"coronas", player.coins}};
}

// The record travels as a string that holds JSON, not as a nested object: with 120 XP, level 3 and
// 40 words, "file" is the text {"nivel":3,"palabrasvistas":40,"xp":120}.
Json profileRow(const Player& player) {
    const auto [xp, level, wordsSeen] = player.progress;
    Json row = publicRow(player);
    row["file"] = Json{{"xp", xp}, {"nivel", level}, {"palabrasvistas", wordsSeen}}.dump();
    return row;
}

// The game asks only whether such a list is empty.
Json relationList(const Call& call, Relation relation, PlayerId other) {
    Json list = Json::array();
    if (call.store.relations().has(call.caller, relation, other))
        list.push_back({{"idlogueo", loginId(other)}});
    return list;
}

// A missing id and an unknown one give the same reply: an empty "data" and none of the three
// relation lists, instead of a refusal. The lists show what the caller has set towards the player,
// not the reverse.
Json profile(const Call& call, std::optional<PlayerId> id) {
    const auto player = id ? call.store.players().find(*id) : std::nullopt;
    if (!player) return {{"data", Json::array()}};
    return {{"data", Json::array({profileRow(*player)})},
            {"sonamigos", relationList(call, Relation::Friend, *id)},
            {"silenciado", relationList(call, Relation::Silenced, *id)},
            {"bloqueado", relationList(call, Relation::Blocked, *id)}};
}

std::vector<Player> friendsByLastSeen(const Call& call) {
    std::vector<Player> friends;
    for (const PlayerId id : call.store.relations().friendsOf(call.caller)) {
        friends.push_back(call.store.players().get(id));
        // Only this copy gets the current time. It sorts the online friends ahead of those last
        // seen earlier and dates their rows, while the store stays as it was.
        if (call.live.roster.online(id)) friends.back().lastSeen = call.now;
    }
    // Friends with equal times, such as all those online, keep the order that friendsOf gave.
    std::ranges::stable_sort(friends, std::greater{}, &Player::lastSeen);
    return friends;
}

Json friendRow(const Player& player, bool online) {
    Json row = publicRow(player);
    row.update({{"fecha", dateText(player.lastSeen)},
                {"pushtoken", player.pushToken},
                {"idmultiplayer", chatId(player.id)},
                {"score", player.progress.xp},
                {"estatus", online ? "online" : "offline"}});
    return row;
}

Json namesOf(const Call& call, Relation relation) {
    Json rows = Json::array();
    for (const PlayerId id : call.store.relations().list(call.caller, relation)) {
        rows.push_back({{"idlogueo", loginId(id)}, {"nombre", call.store.players().get(id).name}});
    }
    return {{"data", rows}};
}

}  // namespace

Json profileByLoginId(const Call& call) {
    return profile(call, call.params.player("id"));
}

// The keypad takes any number of digits, and too many of them are just another number that nobody has.
Json profileByNumber(const Call& call) {
    const std::string digits = call.params.required("id");
    // A sign or a letter is refused, as in "-5" or "12a", while digits that match nobody give the
    // empty profile.
    if (digits.find_first_not_of("0123456789") != digits.npos) Params::reject("id");
    const auto number = common::parseInteger(digits);
    return profile(call, number ? std::optional(PlayerId{*number}) : std::nullopt);
}

Json lobbyFriends(const Call& call) {
    // Each load of the lobby refreshes the time by which the caller's friends see him sorted.
    call.store.players().markSeen(call.caller, call.now);
    Json rows = Json::array();
    for (const Player& player : friendsByLastSeen(call)) {
        // The earliest generation's lobby has no chat connection, but its players are there all the same.
        const bool online =
            call.live.roster.online(player.id) || call.live.early.present(player.id, call.now);
        rows.push_back(friendRow(player, online));
    }
    return {{"midata", Json::array({publicRow(call.store.players().get(call.caller))})},
            {"data", rows},
            {"fechahoy", {{"date", dateText(call.now)}}}};
}

Json block(const Call& call) {
    // Itself refuses the caller and unknown players, so nothing is written for them.
    const PlayerId other = call.otherPlayer("hacia").id;
    const bool blocked = call.params.flag("decision");
    call.store.relations().set(call.caller, Relation::Blocked, other, blocked);
    // The live checks, such as those before an early match, ask the roster, and the lists of
    // blocked players ask the store. Changing one without the other would make them disagree.
    call.live.roster.setBlocked(call.caller, other, blocked);
    return success();
}

Json silence(const Call& call) {
    const PlayerId other = call.otherPlayer("hacia").id;
    // The flag works both ways: true silences, false lifts it. earlySearch looks this up before it
    // sends a challenge.
    call.store.relations().set(call.caller, Relation::Silenced, other, call.params.flag("decision"));
    return success();
}

Json report(const Call& call) {
    const PlayerId other = call.otherPlayer("hacia").id;
    const std::string reason = call.params.text("motivo", kLongestReason);
    if (reason.empty()) Params::reject("motivo");
    call.store.relations().report(call.caller, other, reason, call.now);
    return success();
}

Json blockedPlayers(const Call& call) {
    return namesOf(call, Relation::Blocked);
}

Json silencedPlayers(const Call& call) {
    return namesOf(call, Relation::Silenced);
}

}  // namespace server
