// The hosted room service, run inside the process. Every client made on the same one sees the same rooms.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform {

// The value is the code that the service reports.
enum class RoomResult {
    Success = 0,
    BadRequest = 400,
    Refused = 401,  // wrong keys, or no connection
    NotFound = 404,
    Conflict = 409,  // the name is in use, or the room is full
};

// Each is 64 lower-case hexadecimal digits.
struct RoomKeys {
    std::string application;
    std::string secret;

    friend bool operator==(const RoomKeys&, const RoomKeys&) = default;
};

using RoomProperties = std::map<std::string, std::string>;

struct Room {
    std::string id;  // given by the service
    std::string name;
    std::string owner;
    std::size_t maxUsers = 2;
    RoomProperties properties;
    int turnSeconds = 30;
    std::vector<std::string> users;  // in their order of arrival
    bool playing = false;
};

// The room as a request has left it; after a failure, only the id that was asked for.
struct RoomReply {
    RoomResult result = RoomResult::Success;
    Room room;
};

struct RoomUser {
    std::string name;
    std::string customData;
};

// What the subscribers of a room are told.
struct RoomNotices {
    std::function<void(const std::string& user, const std::string& roomId)> onUserJoined;
    std::function<void(const RoomReply&)> onProperties;
};

// It answers at once; games reach it through a RoomClient. A user is in one room at a time.
class RoomService {
public:
    explicit RoomService(RoomKeys keys) : keys_(std::move(keys)) {}
    RoomService(const RoomService&) = delete;

    RoomResult connect(const RoomKeys& keys, const std::string& user, RoomNotices notices);
    void disconnect(const std::string& user);
    RoomResult setCustomData(const std::string& user, std::string data);
    // Null for a user who is not connected.
    const RoomUser* findUser(const std::string& user) const;

    RoomReply create(Room room);
    RoomReply info(const std::string& roomId) const;
    RoomReply erase(const std::string& roomId);
    RoomReply updateProperties(const std::string& roomId, const RoomProperties& additions,
                               const std::vector<std::string>& removals);

    RoomReply join(const std::string& user, const std::string& roomId);
    // Joins the oldest room with a free seat and so many users, or the fullest such room.
    RoomReply joinInRange(const std::string& user, std::size_t minUsers, std::size_t maxUsers,
                          bool preferFullest);
    RoomReply leave(const std::string& user, const std::string& roomId);
    RoomReply setSubscribed(const std::string& user, const std::string& roomId, bool subscribed);
    // Starts or stops the turn game of the room that the user is in.
    RoomReply setPlaying(const std::string& user, bool playing);

private:
    struct Session {
        RoomUser user;
        RoomNotices notices;
        std::set<std::string> subscriptions;
    };

    Room* findRoom(const std::string& roomId);
    Room* roomOf(const std::string& user);

    RoomKeys keys_;
    std::map<std::string, Session> sessions_;
    std::vector<Room> rooms_;  // oldest first
    int roomsMade_ = 0;
};

}  // namespace platform
