/*
 * Queues a newcomer, then refuses the oldest others until the limit holds, counting on each to
 * leave as it closes.
 */
#include "server/net/strangers.hpp"

#include <iterator>

#include "server/chat/relay.hpp"

namespace server {

Strangers::Place Strangers::arrive(Peer& peer) {
    waiting_.push_back(&peer);
    const Place place = std::prev(waiting_.end());
    while (waiting_.size() > most_ && waiting_.front() != &peer)
        Relay::refuse(*waiting_.front(), "server busy");
    return place;
}

}  // namespace server
