// The way to the store from other threads: work waits its turn on the store's own thread.
#pragma once

#include <functional>

#include "server/net/event_loop.hpp"
#include "server/net/http.hpp"
#include "server/store/store.hpp"

namespace server {

class StoreQueue {
public:
    StoreQueue(Store& store, EventLoop& loop) : store_(store), loop_(loop) {}

    // Runs the work as one transaction and responds only once that is on disk, so a refused request
    // changes nothing and an acknowledged one is never lost.
    void answer(Respond respond, std::function<Response(Store&)> work);

    // For a step of a request that does not end it, unless it throws.
    void step(Respond respond, std::function<void(Store&)> work);

    // For work that nobody waits for.
    void post(std::function<void(Store&)> work);

private:
    Store& store_;
    EventLoop& loop_;
};

}  // namespace server
