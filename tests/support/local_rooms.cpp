/*
 * Carries chat lines between a device and the room service by direct calls, dropping whatever does
 * not parse.
 */
#include "support/local_rooms.hpp"

namespace support {

LocalRooms::LocalRooms(std::shared_ptr<server::GameRooms> rooms) : rooms_(std::move(rooms)) {
    // Counts across the whole process, so the first device gets account 1 and the second 2.
    static std::int64_t devices = 0;
    account_ = server::PlayerId{++devices};
}

void LocalRooms::send(std::string line) {
    if (line.ends_with('\n')) line.pop_back();
    if (const auto parsed = common::parseChatLine(line)) rooms_->receive(device_, account_, *parsed);
}

void LocalRooms::Device::send(std::string_view line) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    if (auto parsed = common::parseChatLine(line)) arrived.push_back(std::move(*parsed));
}

}  // namespace support
