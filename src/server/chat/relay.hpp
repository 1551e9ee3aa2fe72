// The chat protocol: who may connect, and what each line does. It runs on one thread and knows no sockets.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/chat_line.hpp"
#include "server/calendar.hpp"
#include "server/chat/game_rooms.hpp"
#include "server/chat/listeners.hpp"
#include "server/chat/rooms.hpp"
#include "server/live/live.hpp"

namespace server {

class Relay {
public:
    // Told of an invitation whose recipient is not connected.
    using MissedInvitation = std::function<void(PlayerId from, PlayerId to)>;

    Relay(Live& live, std::string connectKey, common::RoomKeys roomKeys, Clock clock,
          MissedInvitation missedInvitation);

    void receive(Peer& peer, std::string_view text);
    void heartbeat(Peer& peer);
    void disconnected(Peer& peer);
    bool greeted(Peer& peer) const { return seats_.contains(&peer); }

    void push(PlayerId player, std::string_view payload) { listeners_.notify(player, payload); }

    // Tells the peer why, and closes it.
    static void refuse(Peer& peer, std::string_view reason);

private:
    struct Seat {
        enum class Use { Chat, Listen, Rooms };

        PlayerId player;
        Use use;
    };

    void greet(Peer& peer, const common::ChatLine& line);
    void enterChat(Peer& peer, PlayerId player);
    void enterRooms(Peer& peer, PlayerId player);
    void obey(Peer& peer, PlayerId player, const common::ChatLine& line);
    void whisper(Peer& peer, PlayerId from, PlayerId to, std::string_view text);
    void say(Peer& peer, PlayerId player, std::string_view text);

    Live& live_;
    std::string connectKey_;
    Clock clock_;
    MissedInvitation missedInvitation_;
    std::unordered_map<Peer*, Seat> seats_;
    Rooms rooms_;
    Listeners listeners_;
    GameRooms gameRooms_;
    std::unordered_map<PlayerId, Peer*> roomPeers_;
};

}  // namespace server
