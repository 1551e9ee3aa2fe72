// The room service of the earlier online generation: turn rooms that games open, join and watch, each
// connection under a user name of its own choosing.
#pragma once

#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/room_lines.hpp"
#include "server/chat/peer.hpp"
#include "server/player_id.hpp"

namespace server {

// Every call is answered on the connection that made it, in order. A connection is one user of one account,
// and a user is in one room at a time. A call costs what it touches: the caller, his room and the rooms of
// his account, never the whole service.
class GameRooms {
public:
    static constexpr std::size_t kMostSeats = 16;

    explicit GameRooms(common::RoomKeys keys) : keys_(std::move(keys)) {}

    // What a call sent to others besides its answer. It waits in the caller's share of their queues.
    struct News {
        std::size_t lines = 0;
        std::size_t bytes = 0;
    };

    // The account is the player whom the connection was greeted for.
    News receive(Peer& peer, PlayerId account, const common::ChatLine& line);
    // The user leaves his room. A room goes once nobody is in it and its owner has gone too.
    void disconnected(Peer& peer);

    // As the server holds it, whoever is in it; null once it has gone. No call of a user's reads this.
    const common::Room* find(const std::string& roomId) const;

private:
    struct Session {
        PlayerId account;
        common::RoomUser user;
        std::string room;  // the one he is in, or empty
        bool subscribed = false;
    };
    // A room and the account that made it: only that account acts as its owner.
    struct Held {
        common::Room room;
        PlayerId owner;
        long made;
    };
    // The rooms with a free seat, by their number of users; each oldest first.
    using Waiting = std::array<std::set<std::pair<long, std::string>>, kMostSeats>;

    common::RoomAnswer answer(Peer& peer, PlayerId account, const common::RoomRequest& request);
    common::RoomAnswer connect(Peer& peer, PlayerId account, const common::RoomRequest& request);
    common::RoomAnswer create(const Session& session, common::Room room);
    common::RoomAnswer erase(const Session& session, const std::string& roomId);
    common::RoomAnswer update(const Session& session, const common::RoomRequest& request);
    common::RoomAnswer join(Session& session, const std::string& roomId);
    common::RoomAnswer joinInRange(Session& session, const common::RoomRequest& request);
    common::RoomAnswer leave(Session& session, const std::string& roomId);
    common::RoomAnswer subscribe(Session& session, const std::string& roomId, bool subscribed);
    common::RoomAnswer play(const Session& session, bool playing);
    common::RoomAnswer userInfo(const std::string& user) const;
    common::RoomAnswer info(const Session& session, const std::string& roomId) const;

    void tellSubscribers(const common::Room& room, const std::string& line);
    const Session* findUser(const std::string& user) const;
    Held* findRoom(const std::string& roomId);
    const Held* findRoom(const std::string& roomId) const;
    static bool isIn(const Session& session, const common::Room& room) { return session.room == room.id; }
    bool ownerHere(const Held& held) const;
    void leaveRoom(Session& session);
    void seat(const Held& held);
    void unseat(const Held& held);
    void removeIfAbandoned(const std::string& roomId);
    void remove(const std::string& roomId);
    void endSession(Peer& peer);

    common::RoomKeys keys_;
    std::unordered_map<Peer*, Session> sessions_;                   // the connected, each with his user
    std::unordered_map<std::string, Peer*> names_;                  // each user's connection
    std::unordered_map<std::string, Held> rooms_;                   // by their ids
    std::unordered_map<PlayerId, std::vector<std::string>> owned_;  // each account's rooms
    Waiting waiting_;
    PlayerId caller_{};  // Of the call in hand.
    News news_;
    long roomsMade_ = 0;
};

}  // namespace server
