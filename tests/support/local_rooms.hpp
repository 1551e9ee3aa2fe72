// The server's room service inside the test, for a device that has no server: it takes the device as
// signed in, and answers at once. Several may share one service.
#pragma once

#include <memory>
#include <utility>

#include "platform/services/rooms/room_line.hpp"
#include "platform/settings.hpp"
#include "server/chat/game_rooms.hpp"

namespace support {

class LocalRooms final : public platform::RoomLine {
public:
    explicit LocalRooms(std::shared_ptr<server::GameRooms> rooms);
    // On a service of its own, which takes the keys of these settings.
    explicit LocalRooms(const platform::Settings& settings)
        : LocalRooms(std::make_shared<server::GameRooms>(
              common::RoomKeys{settings.roomsApiKey, settings.roomsSecretKey})) {}
    ~LocalRooms() override { close(); }

    void send(std::string line) override;
    void close() override { rooms_->disconnected(device_); }
    void poll() override {}
    std::vector<common::ChatLine> take() override { return std::exchange(device_.arrived, {}); }
    bool busy() const override { return false; }

private:
    struct Device final : server::Peer {
        void send(std::string_view line) override;
        void close() override {}

        std::vector<common::ChatLine> arrived;
    };

    std::shared_ptr<server::GameRooms> rooms_;
    server::PlayerId account_;  // each device an account of its own
    Device device_;
};

}  // namespace support
