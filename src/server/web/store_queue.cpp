#include "server/web/store_queue.hpp"

namespace server {

void StoreQueue::answer(Respond respond, std::function<Response(Store&)> work) {
    step(respond, [respond, work = std::move(work)](Store& store) {
        Response response;
        store.transact([&] { response = work(store); });
        respond(std::move(response));
    });
}

void StoreQueue::step(Respond respond, std::function<void(Store&)> work) {
    loop_.post([this, respond = std::move(respond), work = std::move(work)] {
        guarded(respond, [&] { work(store_); });
    });
}

void StoreQueue::post(std::function<void(Store&)> work) {
    loop_.post([this, work = std::move(work)] { store_.transact([&] { work(store_); }); });
}

}  // namespace server
