#include "server/chat/listeners.hpp"

#include "common/chat_line.hpp"

namespace server {
namespace {

constexpr std::size_t kDevicesPerPlayer = 1;

}  // namespace

void Listeners::add(PlayerId player, Peer& peer) {
    std::vector<Peer*>& devices = devices_[player];
    if (devices.size() == kDevicesPerPlayer) {
        devices.front()->close();
        devices.erase(devices.begin());
    }
    devices.push_back(&peer);
}

void Listeners::remove(PlayerId player, Peer& peer) {
    std::vector<Peer*>& devices = devices_[player];
    std::erase(devices, &peer);
    if (devices.empty()) devices_.erase(player);
}

void Listeners::notify(PlayerId player, std::string_view payload) {
    const auto devices = devices_.find(player);
    if (devices == devices_.end()) return;
    const std::string line = payload.empty() ? common::formatChatLine(common::ChatVerb::Notice)
                                             : common::formatChatLine(common::ChatVerb::Push, {payload});
    for (Peer* const device : devices->second) device->send(line);
}

}  // namespace server
