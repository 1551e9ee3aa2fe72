// The chat connections that have not greeted yet, oldest first.
#pragma once

#include <cstddef>
#include <list>

#include "server/chat/peer.hpp"

namespace server {

// Past the limit the oldest is dropped rather than the newest refused. An honest game greets as soon as it
// connects, so whoever has waited longest is the likeliest to hold a place for nothing, and a flood of
// connections must outrun every honest greeting to keep a game out.
class Strangers {
public:
    using Place = std::list<Peer*>::iterator;

    explicit Strangers(std::size_t most) : most_(most) {}

    // Dropping a peer closes it, and it is to leave from its close().
    Place arrive(Peer& peer);
    void leave(Place place) { waiting_.erase(place); }

private:
    std::size_t most_;
    std::list<Peer*> waiting_;
};

}  // namespace server
