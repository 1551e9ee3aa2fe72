// The calls of the room service and its answers, as the game and the server write them on the chat port.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/chat_line.hpp"

namespace common {

// The value is the code that the service reports.
enum class RoomResult {
    Success = 0,
    BadRequest = 400,
    Refused = 401,    // wrong keys, not signed in, or not connected
    Forbidden = 403,  // another user's room or data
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

    friend bool operator==(const Room&, const Room&) = default;
};

struct RoomUser {
    std::string name;
    std::string customData;
};

enum class RoomCall {
    Connect,
    Disconnect,
    SetCustomData,
    GetUserInfo,
    Create,
    GetInfo,
    Delete,
    UpdateProperties,
    Join,
    JoinInRange,
    Leave,
    Subscribe,
    Unsubscribe,
    SetPlaying,
};

// What a call names; each call reads only its own fields.
struct RoomRequest {
    RoomCall call = RoomCall::Connect;
    RoomKeys keys;     // Connect
    std::string user;  // Connect, SetCustomData, GetUserInfo
    std::string data;  // SetCustomData
    Room room;         // Create: all but the id and the users; the others: the id
    RoomProperties additions;
    std::vector<std::string> removals;
    std::size_t minUsers = 0;
    std::size_t maxUsers = 0;
    bool preferFullest = false;
    bool playing = false;
};

// Every call gets one answer, in the order of the calls.
struct RoomAnswer {
    RoomResult result = RoomResult::Success;
    std::optional<Room> room;  // after a failure, only the id that was asked for
    std::optional<RoomUser> user;
};

// What the subscribers of a room are told: no more than the call that made the news.
struct RoomNews {
    enum class Kind { UserJoined, Properties };

    Kind kind = Kind::UserJoined;
    std::string user;                   // UserJoined
    Room room;                          // only the id and, for Properties, what was added
    std::vector<std::string> removals;  // Properties
};

std::string formatRoomRequest(const RoomRequest& request);
std::string formatRoomAnswer(const RoomAnswer& answer);
std::string formatRoomNews(const RoomNews& news);

// Each takes a line of its own verb, and gives nothing for fields of the wrong form or size.
std::optional<RoomRequest> parseRoomRequest(const ChatLine& line);
std::optional<RoomAnswer> parseRoomAnswer(const ChatLine& line);
std::optional<RoomNews> parseRoomNews(const ChatLine& line);

}  // namespace common
