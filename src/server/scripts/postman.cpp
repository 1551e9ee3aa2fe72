/*
 * Each message passes two filters: one from a silenced or blocked sender is dropped outright, and
 * a muted kind loses its notice and, unless it is a friend request, its place in the inbox too.
 */
#include "server/scripts/postman.hpp"

namespace server {

void Postman::deliver(PlayerId recipient, const Message& message) {
    if (shuns(recipient, message.sender)) return;
    const bool muted = store_.inbox().muted(recipient, message.kind);
    // A friend request can only be answered from the inbox, so muting it just takes away the notice.
    if (!muted || message.kind == MessageKind::FriendRequest) store_.inbox().put(recipient, message);
    if (!muted) push_(recipient, {});
}

void Postman::deliverMissedInvitation(PlayerId from, PlayerId to) {
    if (!store_.relations().has(to, Relation::Friend, from)) return;
    // While an invitation from this friend still lies in the inbox, another one adds neither a
    // message nor a notice.
    if (store_.inbox().holds(to, from, MessageKind::Invitation)) return;
    deliver(to, {.sender = from,
                 .kind = MessageKind::Invitation,
                 .title = store_.players().get(from).name + " te invitó a jugar",
                 .body = "Entra al modo multijugador para devolverle el reto."});
}

bool Postman::shuns(PlayerId recipient, PlayerId sender) {
    return store_.relations().has(recipient, Relation::Silenced, sender) ||
           store_.relations().has(recipient, Relation::Blocked, sender);
}

}  // namespace server
