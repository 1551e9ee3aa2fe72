// Delivers messages to inboxes and running games, as far as each recipient wants them.
#pragma once

#include <functional>

#include "server/store/store.hpp"

namespace server {

// Used on the store's thread. A sender is never told that his message was not wanted.
class Postman {
public:
    Postman(Store& store, std::function<void(PlayerId)> push) : store_(store), push_(std::move(push)) {}

    void deliver(PlayerId recipient, const Message& message);

    // Tells a friend who was not in the online mode that he has been challenged.
    void deliverMissedInvitation(PlayerId from, PlayerId to);

private:
    bool shuns(PlayerId recipient, PlayerId sender);

    Store& store_;
    std::function<void(PlayerId)> push_;
};

}  // namespace server
