/*
 * Hands work to the store's loop and keeps count of what has not yet begun. A request comes in
 * through step or answer, which may turn it away, while post always queues. Errors thrown by a
 * request's work reach its respond through guarded.
 */
#include "server/web/store_queue.hpp"

namespace server {

void StoreQueue::answer(Respond respond, std::function<Response(Store&)> work) {
    step(respond, [respond, work = std::move(work)](Store& store) {
        Response response;
        // The reply waits until transact has returned; if it throws, this respond is skipped and
        // the guard in step answers instead.
        store.transact([&] { response = work(store); });
        respond(std::move(response));
    });
}

void StoreQueue::step(Respond respond, std::function<void(Store&)> work) {
    // Adding first and testing the old value lets threads race without passing the limit: with a
    // limit of 2, the third sees 2, takes its count back and is refused. Relaxed order is enough,
    // as the counter guards no other data.
    if (waiting_.fetch_add(1, std::memory_order_relaxed) >= most_) {
        waiting_.fetch_sub(1, std::memory_order_relaxed);
        return respond(errorResponse(Status::Unavailable, "server busy"));
    }
    loop_.post([this, respond = std::move(respond), work = std::move(work)] {
        waiting_.fetch_sub(1, std::memory_order_relaxed);
        // No transaction is opened here; work that changes the store goes through answer or post.
        guarded(respond, [&] { work(store_); });
    });
}

void StoreQueue::post(std::function<void(Store&)> work) {
    // Counted but not tested, so posted work can still bring step to refuse requests.
    waiting_.fetch_add(1, std::memory_order_relaxed);
    loop_.post([this, work = std::move(work)] {
        waiting_.fetch_sub(1, std::memory_order_relaxed);
        try {
            store_.transact([&] { work(store_); });
        } catch (const Refusal&) {
            // The store has said why, once.
        }
    });
}

}  // namespace server
