// The chat protocol: who may connect, and what each line does. It runs on one thread and knows no sockets.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/chat_line.hpp"
#include "server/calendar.hpp"
#include "server/chat/game_rooms.hpp"
#include "server/chat/listeners.hpp"
#include "server/chat/rooms.hpp"
#include "server/config.hpp"
#include "server/live/live.hpp"
#include "server/net/token_bucket.hpp"

namespace server {

class Relay {
public:
    // Told of an invitation whose recipient is not connected.
    using MissedInvitation = std::function<void(PlayerId from, PlayerId to)>;

    // Of the limits it takes what a player may send.
    Relay(Live& live, std::string connectKey, common::RoomKeys roomKeys, Clock clock,
          MissedInvitation missedInvitation, const Limits& limits = {});

    void receive(Peer& peer, std::string_view text);
    void heartbeat(Peer& peer);
    void disconnected(Peer& peer);
    bool greeted(Peer& peer) const { return seats_.contains(&peer); }

    // The share of the reader's queue that belongs to that sender was full, so a line was dropped.
    void spilled(Peer& reader, PlayerId cause) { spills_.push_back({.reader = &reader, .cause = cause}); }
    // The relay's loop looks at the time a few times a second, and says whether it was late.
    void beat(bool late) { live_.referee.relayBeat(late, clock_()); }
    // The chat port had no room for a connection.
    void turnedAway() { live_.referee.serverFault(clock_()); }

    void push(PlayerId player, std::string_view payload) { listeners_.notify(player, payload); }

    // Tells the peer why, and closes it.
    static void refuse(Peer& peer, std::string_view reason);

private:
    struct Seat {
        enum class Use { Chat, Listen, Rooms };

        PlayerId player;
        Use use;
    };

    struct Spill {
        Peer* reader;
        PlayerId cause;
    };

    void take(Peer& peer, std::string_view text);
    void leave(Peer& peer);
    void settleSpills(Peer* writer);
    bool affords(const Seat& seat, const common::ChatLine& line, std::size_t bytes);
    bool charge(PlayerId player, std::size_t lines, std::size_t bytes);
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
    Allowances<2> allowances_;  // Lines and bytes.
    std::vector<Spill> spills_;
};

}  // namespace server
