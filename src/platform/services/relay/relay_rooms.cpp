#include "platform/services/relay/relay_rooms.hpp"

#include "platform/services/account/account.hpp"

namespace platform {

void RelayRooms::send(std::string line) {
    if (!stay_) connect();
    if (stay_->open) return stay_->link.send(line);
    stay_->waiting.push_back(std::move(line));
}

void RelayRooms::poll() {
    if (!stay_ || !stay_->open) return;
    for (common::ChatLine& line : stay_->link.poll()) arrived_.push_back(std::move(line));
    if (const auto& ending = stay_->link.ending()) {
        arrived_.push_back({.verb = common::ChatVerb::Refused, .fields = {*ending}});
        stay_.reset();
    }
}

// While the ticket is on its way the web client carries it, and it alone knows when the reply is due: a line
// that holds replies back until its clock moves would otherwise be waited on for ever.
bool RelayRooms::busy() const {
    return stay_ && stay_->open && stay_->link.busy();
}

// Without a cookie the ticket is refused, and so the link ends before it has begun.
void RelayRooms::connect() {
    stay_ = std::make_shared<Stay>(Stay{.link = RelayLink(settings_, {common::ChatVerb::Rooms})});
    WebRequest request = RelayLink::ticketRequest(settings_);
    account_.cookie().attachTo(request);
    account_.network().send(std::move(request), [wanted = std::weak_ptr(stay_)](const WebEvent& reply) {
        const auto stay = wanted.lock();
        if (!stay) return;
        stay->link.open(reply);
        for (const std::string& line : stay->waiting) stay->link.send(line);
        stay->waiting.clear();
        stay->open = true;
    });
}

}  // namespace platform
