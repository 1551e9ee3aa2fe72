// The room service of the earlier online generation: turn rooms that games open, join and watch, each
// connection under a user name of its own choosing.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/room_lines.hpp"
#include "server/chat/peer.hpp"
#include "server/player_id.hpp"

namespace server {

// Every call is answered on the connection that made it, in order. A connection is one user, and a user is in
// one room at a time.
class GameRooms {
public:
    explicit GameRooms(common::RoomKeys keys) : keys_(std::move(keys)) {}

    // What a call sent to others besides its answer. It waits in the caller's share of their queues.
    struct News {
        std::size_t lines = 0;
        std::size_t bytes = 0;
    };

    News receive(Peer& peer, const common::ChatLine& line, PlayerId caller = {});
    // The user leaves his room. A room goes once nobody is in it and its owner has gone too.
    void disconnected(Peer& peer);

private:
    struct Session {
        common::RoomUser user;
        std::set<std::string> subscriptions;
    };

    common::RoomAnswer answer(Peer& peer, const common::RoomRequest& request);
    common::RoomAnswer connect(Peer& peer, const common::RoomRequest& request);
    common::RoomAnswer create(const Session& session, common::Room room);
    common::RoomAnswer erase(const Session& session, const std::string& roomId);
    common::RoomAnswer update(const Session& session, const common::RoomRequest& request);
    common::RoomAnswer join(const Session& session, const std::string& roomId);
    common::RoomAnswer joinInRange(const Session& session, const common::RoomRequest& request);
    common::RoomAnswer leave(const Session& session, const std::string& roomId);
    common::RoomAnswer subscribe(Session& session, const std::string& roomId, bool subscribed);
    common::RoomAnswer play(const Session& session, bool playing);
    common::RoomAnswer userInfo(const std::string& user) const;
    common::RoomAnswer info(const std::string& roomId) const;

    void tellSubscribers(const std::string& roomId, const common::RoomNews& news);
    const Session* findUser(const std::string& user) const;
    common::Room* findRoom(const std::string& roomId);
    common::Room* roomOf(const std::string& user);
    void sweep();

    common::RoomKeys keys_;
    PlayerId caller_{};  // Of the call in hand.
    News news_;
    std::map<Peer*, Session> sessions_;  // the connected, each with his user
    std::vector<common::Room> rooms_;    // oldest first
    long roomsMade_ = 0;
};

}  // namespace server
