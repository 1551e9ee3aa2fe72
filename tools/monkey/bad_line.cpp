/*
 * Stands between a game and the real web client and spoils some of the exchanges by chance. send
 * just queues; poll carries each queued request to the server and waits for its reply in real
 * time, then files that reply under weather_.now plus a delay and runs the listeners whose moment
 * has come. Chance, clock and fault rate come from the shared Weather, so a delayed reply arrives
 * after its owner has moved now forward.
 */
#include "monkey/bad_line.hpp"

#include <array>
#include <optional>
#include <thread>

#include "monkey/garble.hpp"
#include "monkey/patience.hpp"

namespace monkey {
namespace {

using namespace std::chrono_literals;
using platform::Millis;
using platform::WebEvent;

enum class Fault { None, RequestLost, ReplyLost, Late, Garbled, Refused };

// Of the nine equal picks three are Late and three Garbled, so at 9 faults per hundred about 3
// requests come late and 1 is lost on its way out.
Fault nextFault(Weather& weather) {
    using enum Fault;
    constexpr std::array kFaults{RequestLost, ReplyLost, Late,    Late,   Late,
                                 Garbled,     Garbled,   Garbled, Refused};
    if (weather.random.between(1, 100) > weather.faultsPerHundred) return None;
    ++weather.faults;
    return weather.random.pick(kFaults);
}

}  // namespace

void BadLine::send(platform::WebRequest request, platform::WebListener listener) {
    unsent_.push_back({std::move(request), std::move(listener)});
}

void BadLine::poll() {
    for (; !unsent_.empty(); unsent_.pop_front()) carry(std::move(unsent_.front()));
    while (!arrivals_.empty() && arrivals_.begin()->first <= weather_.now) {
        // Taken out of the map before it runs, so no iterator is held while a listener does its
        // work.
        arrivals_.extract(arrivals_.begin()).mapped()();
    }
}

void BadLine::carry(Call call) {
    platform::Random& random = weather_.random;
    const Fault fault = nextFault(weather_);
    const Millis timeout = call.request.timeout;
    ++weather_.requests;

    WebEvent reply{.error = true};
    // A lost request never reaches the server, while under the other faults the server has already
    // dealt with it.
    if (fault != Fault::RequestLost) reply = exchange(std::move(call.request));
    Millis delay{0};
    switch (fault) {
        case Fault::None:
        case Fault::RequestLost: break;
        case Fault::ReplyLost:
            reply = {.error = true};
            delay = timeout;
            break;
        // With a timeout of 30 s, one late reply in three takes 1 to 30 s and the rest 0.1 to 3 s.
        case Fault::Late: delay = timeout * random.between(1, 30) / (random.oneIn(3) ? 30 : 300); break;
        case Fault::Garbled: reply.body = garbled(std::move(reply.body), random); break;
        case Fault::Refused: reply.status = random.pick(std::array{302, 401, 403, 404, 500, 503}); break;
    }
    if (!call.listener) return;
    arrivals_.emplace(weather_.now + delay,
                      [listener = std::move(call.listener), reply] { listener(reply); });
}

WebEvent BadLine::exchange(platform::WebRequest request) {
    std::optional<WebEvent> reply;
    request.progress = false;
    request.timeout = 60s;  // a busy machine must not add faults of its own
    network_->send(std::move(request), [&reply](const WebEvent& event) { reply = event; });
    const Patience patience("the web server's reply");
    for (network_->poll(); !reply; network_->poll()) {
        patience.check();
        std::this_thread::sleep_for(50us);
    }
    return *reply;
}

}  // namespace monkey
