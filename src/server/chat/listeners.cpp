/*
 * Passes notices to the connection on which a player's game listens. A payload goes out at once,
 * while notify() without one sends a bare notice only if the device has had none since its last
 * beat(). What is held back meanwhile goes out as one notice at that beat.
 */
#include "server/chat/listeners.hpp"

#include <algorithm>
#include <utility>

#include "common/chat_line.hpp"

namespace server {
namespace {

constexpr std::size_t kDevicesPerPlayer = 1;

}  // namespace

void Listeners::add(PlayerId player, Peer& peer) {
    std::vector<Device>& devices = devices_[player];
    if (devices.size() == kDevicesPerPlayer) {
        // The closed connection is forgotten at once, so its own later remove() matches nothing
        // and leaves the newer one listening.
        devices.front().peer->close();
        devices.erase(devices.begin());
    }
    devices.push_back({.peer = &peer});
}

void Listeners::remove(PlayerId player, Peer& peer) {
    std::vector<Device>& devices = devices_[player];
    std::erase_if(devices, [&](const Device& device) { return device.peer == &peer; });
    // listens() asks only whether an entry exists, so an empty one must go.
    if (devices.empty()) devices_.erase(player);
}

void Listeners::notify(PlayerId player, std::string_view payload) {
    const auto devices = devices_.find(player);
    if (devices == devices_.end()) return;
    if (!payload.empty()) {
        const std::string line = common::formatChatLine(common::ChatVerb::Push, {payload});
        for (const Device& device : devices->second) device.peer->send(line);
        return;
    }
    for (Device& device : devices->second) {
        // Of three bare notices in a row the first is sent and the others only set waiting. The
        // next beat sends one more, and a beat with nothing waiting clears told.
        device.waiting = device.told;
        if (device.told) continue;
        device.told = true;
        device.peer->send(common::formatChatLine(common::ChatVerb::Notice));
    }
}

void Listeners::beat(PlayerId player, Peer& peer) {
    const auto devices = devices_.find(player);
    if (devices == devices_.end()) return;
    const auto device =
        std::ranges::find_if(devices->second, [&](const Device& device) { return device.peer == &peer; });
    if (device == devices->second.end()) return;
    device->told = std::exchange(device->waiting, false);
    if (device->told) peer.send(common::formatChatLine(common::ChatVerb::Notice));
}

}  // namespace server
