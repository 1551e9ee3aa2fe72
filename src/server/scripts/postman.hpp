// Delivers messages to inboxes and running games, as far as each recipient wants them.
#pragma once

#include <functional>

#include "server/store/store.hpp"

namespace server {

// Used on the store's thread. A sender is never told that his message was not wanted.
class Postman {
public:
    // `push` takes a notice's payload as a query, which is empty for news of the inbox.
    using Push = std::function<void(PlayerId, std::string payload)>;

    Postman(Store& store, Push push) : store_(store), push_(std::move(push)) {}

    void deliver(PlayerId recipient, const Message& message);

    // Tells a friend who was not in the online mode that he has been challenged.
    void deliverMissedInvitation(PlayerId from, PlayerId to);

    // The news of a match that the player is in, for his running games only.
    void tell(PlayerId player, std::string payload) { push_(player, std::move(payload)); }

private:
    bool shuns(PlayerId recipient, PlayerId sender);

    Store& store_;
    Push push_;
};

}  // namespace server
