// The inbox, the friend requests that pass through it, and the notification preferences.
#pragma once

#include "server/scripts/call.hpp"

namespace server {

Json listMessages(const Call& call);
Json deleteMessage(const Call& call);

// "I am online" or "I accepted your request", to friends only. Recipients who are strangers are passed over,
// and a notice for none but strangers is refused.
Json notifyFriends(const Call& call);

Json requestFriendship(const Call& call);

// Only a request in the caller's own inbox makes a friend, and the requester is told of it. The list that the
// game uploads after signing in came from this server in the first place, and changes nothing.
Json acceptFriendship(const Call& call);

Json setPreferences(const Call& call);

}  // namespace server
