// The room service, on a connection of its own to the relay of the game's server, for a signed-in player.
#pragma once

#include <memory>
#include <utility>

#include "platform/services/relay/relay_link.hpp"
#include "platform/services/rooms/room_line.hpp"

namespace platform {

class Account;

class RelayRooms final : public RoomLine {
public:
    RelayRooms(Account& account, const Settings& settings) : account_(account), settings_(settings) {}

    void send(std::string line) override;
    void close() override { stay_.reset(); }

    void poll() override;
    std::vector<common::ChatLine> take() override { return std::exchange(arrived_, {}); }
    bool busy() const override;

private:
    // The lines that are sent before the ticket has come wait in it.
    struct Stay {
        RelayLink link;
        std::vector<std::string> waiting;
        bool open = false;
    };

    void connect();

    Account& account_;
    const Settings& settings_;
    std::shared_ptr<Stay> stay_;
    std::vector<common::ChatLine> arrived_;
};

}  // namespace platform
