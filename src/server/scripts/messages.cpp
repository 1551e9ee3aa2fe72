/*
 * Handles the inbox, the notices to friends and the making of friendships. A friendship takes two
 * steps: requestFriendship delivers a request, and acceptFriendship removes it from the caller's
 * inbox, befriends the two and sends an acceptance. The stored request is the proof that the other
 * player asked, and stored messages also show when a second notice would be a repeat.
 */
#include "server/scripts/messages.hpp"

#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr std::size_t kLongestText = 400;

// Pairs each request parameter with the kind that it mutes; setPreferences walks the whole table.
constexpr std::pair<std::string_view, MessageKind> kPreferences[] = {
    {"amigoconectado", MessageKind::FriendOnline},
    {"invitacionajuego", MessageKind::Invitation},
    {"solicitudamistad", MessageKind::FriendRequest},
    {"aceptaronsolicitud", MessageKind::RequestAccepted},
};

Json messageRow(const StoredMessage& stored) {
    const Message& message = stored.message;
    return {{"id", stored.id},
            {"desde", loginId(message.sender)},
            {"tipo", static_cast<int>(message.kind)},
            {"titulo", message.title},
            {"cuerpo", message.body}};
}

// The sender is the signed-in caller, not a parameter. Only types 1 and 4 are taken, so friend
// requests cannot be sent this way and have to go through requestFriendship.
Message readMessage(const Call& call) {
    return {.sender = call.caller,
            .kind = call.params.choice<MessageKind>(
                "tipo", {{"1", MessageKind::FriendOnline}, {"4", MessageKind::RequestAccepted}}),
            .title = call.params.text("titulo", kLongestText),
            .body = call.params.text("cuerpo", kLongestText)};
}

bool isFriend(const Call& call, PlayerId other) {
    return call.store.relations().has(call.caller, Relation::Friend, other);
}

// The game's own words, which the acceptance itself sends: the game's notice beside it may come too early.
Message acceptance(const Call& call) {
    return {.sender = call.caller,
            .kind = MessageKind::RequestAccepted,
            .title = "Solicitud de Amistad Aceptada!",
            .body = call.store.players().get(call.caller).name +
                    " Aceptó tu solicitud, ya puedes invitarlo una partida."};
}

}  // namespace

Json listMessages(const Call& call) {
    Json rows = Json::array();
    for (const StoredMessage& stored : call.store.inbox().list(call.caller))
        rows.push_back(messageRow(stored));
    return {{"data", rows}};
}

Json deleteMessage(const Call& call) {
    // The removal is tied to the caller's inbox, so the id of someone else's message counts as not
    // found.
    if (!call.store.inbox().remove(call.caller, call.params.integer("idmensaje"))) {
        throw Refusal(Status::NotFound, "no such message");
    }
    return success();
}

Json notifyFriends(const Call& call) {
    const Message message = readMessage(call);
    std::vector<PlayerId> recipients = call.params.players("hacia");
    // Noted before the filter, to tell an empty request from one that names no friend. Of a friend
    // and a stranger, only the friend is told; a stranger alone is refused; an empty list succeeds
    // and sends nothing.
    const bool named = !recipients.empty();
    std::erase_if(recipients, [&](PlayerId recipient) { return !isFriend(call, recipient); });
    if (named && recipients.empty()) throw Refusal(Status::Forbidden, "only friends can send notices");

    for (const PlayerId recipient : recipients) {
        // An acceptance has told the requester already.
        const bool told = message.kind == MessageKind::RequestAccepted &&
                          call.store.inbox().holds(recipient, call.caller, MessageKind::RequestAccepted);
        if (!told) call.postman.deliver(recipient, message);
    }
    return success();
}

Json requestFriendship(const Call& call) {
    const PlayerId other = call.otherPlayer("hacia").id;
    // A friend, or someone who still holds the caller's request, gets no second one, yet the reply
    // is success. Once that request has left the inbox, a new one can be sent.
    const bool needless = call.store.relations().has(call.caller, Relation::Friend, other) ||
                          call.store.inbox().holds(other, call.caller, MessageKind::FriendRequest);
    if (needless) return success();

    call.postman.deliver(other,
                         {.sender = call.caller,
                          .kind = MessageKind::FriendRequest,
                          .title = "Solicitud de Amistad",
                          .body = call.store.players().get(call.caller).name + " quiere ser tu amigo."});
    return success();
}

Json acceptFriendship(const Call& call) {
    // The number is only a switch: missing or 0 succeeds without any change. With any other, the
    // request is found by its sender, not by this number.
    if (call.params.optionalInteger("idmensaje").value_or(0) == 0) return success();

    const PlayerId requester = call.otherPlayer("amigos").id;
    // Two players who asked each other both hold a request, and both may accept.
    if (!call.store.inbox().remove(call.caller, requester, MessageKind::FriendRequest)) {
        throw Refusal(Status::NotFound, "no such friend request");
    }
    // Reached only after a request was removed, so without one nobody can make himself a friend,
    // and accepting the same request twice fails the second time.
    call.store.relations().befriend(call.caller, requester);
    // The stored acceptance is what notifyFriends looks for to avoid telling the requester twice.
    call.postman.deliver(requester, acceptance(call));
    return success();
}

Json setPreferences(const Call& call) {
    for (const auto& [key, kind] : kPreferences) {
        // 1 mutes the kind and 0 lets it through again.
        call.store.inbox().setMuted(call.caller, kind, call.params.integer(key, {0, 1}) == 1);
    }
    call.keepPushToken();
    return success();
}

}  // namespace server
