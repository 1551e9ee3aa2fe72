// The way to the store from other threads: work waits its turn on the store's own thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

#include "server/net/event_loop.hpp"
#include "server/net/http.hpp"
#include "server/store/store.hpp"

namespace server {

// A request that finds `most` pieces of work waiting is answered 503 at once, so the queue and the time that
// a request waits in it stay bounded.
class StoreQueue {
public:
    StoreQueue(Store& store, EventLoop& loop, std::size_t most) : store_(store), loop_(loop), most_(most) {}

    // Runs the work as one transaction and responds only once that is on disk, so a refused request
    // changes nothing and an acknowledged one is never lost.
    void answer(Respond respond, std::function<Response(Store&)> work);

    // For a step of a request that does not end it, unless it throws.
    void step(Respond respond, std::function<void(Store&)> work);

    // For work that nobody waits for, which is never turned away; its callers bound it. It is lost if the
    // disk is full.
    void post(std::function<void(Store&)> work);

private:
    Store& store_;
    EventLoop& loop_;
    std::size_t most_;
    std::atomic<std::size_t> waiting_ = 0;
};

}  // namespace server
