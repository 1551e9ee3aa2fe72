#include "server/scripts/messages.hpp"

#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr std::size_t kLongestText = 400;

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

Message readMessage(const Call& call) {
    return {.sender = call.caller,
            .kind = call.params.choice<MessageKind>(
                "tipo", {{"1", MessageKind::FriendOnline}, {"4", MessageKind::RequestAccepted}}),
            .title = call.params.text("titulo", kLongestText),
            .body = call.params.text("cuerpo", kLongestText)};
}

// The game sends an acceptance and its notice side by side, so the notice may come first.
bool mayNotify(const Call& call, PlayerId recipient, MessageKind kind) {
    return call.store.relations().has(call.caller, Relation::Friend, recipient) ||
           (kind == MessageKind::RequestAccepted &&
            call.store.inbox().holds(call.caller, recipient, MessageKind::FriendRequest));
}

}  // namespace

Json listMessages(const Call& call) {
    Json rows = Json::array();
    for (const StoredMessage& stored : call.store.inbox().list(call.caller))
        rows.push_back(messageRow(stored));
    return {{"data", rows}};
}

Json deleteMessage(const Call& call) {
    if (!call.store.inbox().remove(call.caller, call.params.integer("idmensaje"))) {
        throw Refusal(Status::NotFound, "no such message");
    }
    return success();
}

Json notifyFriends(const Call& call) {
    const Message message = readMessage(call);
    for (const PlayerId recipient : call.params.players("hacia")) {
        if (mayNotify(call, recipient, message.kind)) call.postman.deliver(recipient, message);
    }
    return success();
}

Json requestFriendship(const Call& call) {
    const PlayerId other = call.otherPlayer("hacia").id;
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
    if (call.params.optionalInteger("idmensaje").value_or(0) == 0) return success();

    const PlayerId requester = call.otherPlayer("amigos").id;
    // Two players who asked each other both hold a request, and both may accept.
    if (!call.store.inbox().remove(call.caller, requester, MessageKind::FriendRequest)) {
        throw Refusal(Status::NotFound, "no such friend request");
    }
    call.store.relations().befriend(call.caller, requester);
    return success();
}

Json setPreferences(const Call& call) {
    for (const auto& [key, kind] : kPreferences) {
        call.store.inbox().setMuted(call.caller, kind, call.params.integer(key, {0, 1}) == 1);
    }
    call.keepPushToken();
    return success();
}

}  // namespace server
