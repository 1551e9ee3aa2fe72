/*
 * Keeps connected users and rooms in memory and answers each request before it returns. Room
 * requests reply with a copy of the room, so a reply already given does not change with later
 * requests. Joins and property updates also notify every subscribed session from inside the call,
 * before the caller gets its reply. A user must be connected before custom data or a subscription
 * can be set, since both are kept in the session.
 */
#include "platform/services/rooms/room_service.hpp"

#include <algorithm>

namespace platform {
namespace {

using enum RoomResult;

bool wellFormed(const std::string& key) {
    constexpr std::size_t kKeyLength = 64;
    return key.size() == kKeyLength && key.find_first_not_of("0123456789abcdef") == std::string::npos;
}

RoomReply failure(RoomResult result, const std::string& roomId = {}) {
    return {result, {.id = roomId}};
}

bool holds(const Room& room, const std::string& user) {
    return std::ranges::find(room.users, user) != room.users.end();
}

bool hasSeat(const Room& room) {
    return room.users.size() < room.maxUsers;
}

}  // namespace

RoomResult RoomService::connect(const RoomKeys& keys, const std::string& user, RoomNotices notices) {
    // Matching the service's own keys is not enough: both must also have the right form, so a
    // service set up with malformed keys refuses everyone.
    if (keys != keys_ || !wellFormed(keys.application) || !wellFormed(keys.secret)) return Refused;
    if (user.empty()) return BadRequest;
    const Session session{.user = {.name = user}, .notices = std::move(notices)};
    // A name already in use keeps its session untouched, and the newcomer gets Conflict.
    return sessions_.try_emplace(user, session).second ? Success : Conflict;
}

void RoomService::disconnect(const std::string& user) {
    if (Room* room = roomOf(user)) std::erase(room->users, user);
    sessions_.erase(user);
    // Runs after the session is gone, so that the leaving user no longer counts as a present
    // owner. A room of theirs that still holds someone stays, and goes with the first
    // disconnection that finds it empty and its owner away.
    std::erase_if(rooms_, [this](const Room& room) { return room.users.empty() && !findUser(room.owner); });
}

RoomResult RoomService::setCustomData(const std::string& user, std::string data) {
    const auto session = sessions_.find(user);
    if (session == sessions_.end()) return NotFound;
    session->second.user.customData = std::move(data);
    return Success;
}

const RoomUser* RoomService::findUser(const std::string& user) const {
    const auto session = sessions_.find(user);
    return session == sessions_.end() ? nullptr : &session->second.user;
}

RoomReply RoomService::create(Room room) {
    // Members come in through `join` alone, so a room that arrives with users is refused, as is
    // one without seats.
    if (room.maxUsers == 0 || !room.users.empty()) return failure(BadRequest);
    // The count only goes up, so the id of an erased room is not given out again. The first room
    // is "1".
    room.id = std::to_string(++roomsMade_);
    return {Success, rooms_.emplace_back(std::move(room))};
}

RoomReply RoomService::info(const std::string& roomId) const {
    const auto room = std::ranges::find(rooms_, roomId, &Room::id);
    return room == rooms_.end() ? failure(NotFound, roomId) : RoomReply{Success, *room};
}

RoomReply RoomService::erase(const std::string& roomId) {
    // Copied before the removal, so the reply still shows the room as it was, or NotFound if there
    // was none.
    const RoomReply reply = info(roomId);
    std::erase_if(rooms_, [&](const Room& room) { return room.id == roomId; });
    return reply;
}

RoomReply RoomService::updateProperties(const std::string& roomId, const RoomProperties& additions,
                                        const std::vector<std::string>& removals) {
    Room* room = findRoom(roomId);
    if (!room) return failure(NotFound, roomId);
    for (const auto& [key, value] : additions) room->properties[key] = value;
    // Removals come after additions, so a key named in both ends up absent.
    for (const std::string& key : removals) room->properties.erase(key);

    const RoomReply reply{Success, *room};
    for (const auto& [name, session] : sessions_) {
        // The caller's own session is told too if it has subscribed. Both notices are called
        // without a check, so a session has to be connected with both set.
        if (session.subscriptions.contains(roomId)) session.notices.onProperties(reply);
    }
    return reply;
}

RoomReply RoomService::join(const std::string& user, const std::string& roomId) {
    Room* room = findRoom(roomId);
    if (!room) return failure(NotFound, roomId);
    // Joining again is a success that neither changes the order of arrival nor notifies anyone.
    if (holds(*room, user)) return {Success, *room};
    if (!hasSeat(*room)) return failure(Conflict, roomId);

    // The old seat is given up only once the new one is certain, so a refused join leaves the user
    // where they were. This keeps each user in one room, which `roomOf` relies on.
    if (Room* previous = roomOf(user)) std::erase(previous->users, user);
    room->users.push_back(user);
    for (const auto& [name, session] : sessions_) {
        if (session.subscriptions.contains(roomId)) session.notices.onUserJoined(user, roomId);
    }
    return {Success, *room};
}

RoomReply RoomService::joinInRange(const std::string& user, std::size_t minUsers, std::size_t maxUsers,
                                   bool preferFullest) {
    const Room* best = nullptr;
    for (const Room& room : rooms_) {
        const std::size_t users = room.users.size();
        if (users < minUsers || users > maxUsers || !hasSeat(room) || holds(room, user)) continue;
        // Only a strictly fuller room replaces the best so far, so the oldest wins a tie. With
        // rooms of 1, 2 and 2 users, all with free seats, and a range of 1 to 2, the fullest is
        // the second room; without the preference it is the first.
        if (!best || (preferFullest && users > best->users.size())) best = &room;
    }
    return best ? join(user, best->id) : failure(NotFound);
}

RoomReply RoomService::leave(const std::string& user, const std::string& roomId) {
    Room* room = findRoom(roomId);
    // An unknown room and a room that the user is not in give the same answer. A room left empty
    // here is not removed; that waits for a disconnection.
    if (!room || std::erase(room->users, user) == 0) return failure(NotFound, roomId);
    return {Success, *room};
}

RoomReply RoomService::setSubscribed(const std::string& user, const std::string& roomId, bool subscribed) {
    const auto session = sessions_.find(user);
    if (session == sessions_.end()) return failure(Refused, roomId);
    session->second.subscriptions.erase(roomId);
    // An unknown room leaves no subscription behind, and `info` then answers NotFound.
    if (subscribed && findRoom(roomId)) session->second.subscriptions.insert(roomId);
    return info(roomId);
}

RoomReply RoomService::setPlaying(const std::string& user, bool playing) {
    Room* room = roomOf(user);
    if (!room) return failure(NotFound);
    room->playing = playing;
    return {Success, *room};
}

// The pointer, like that of `roomOf`, holds only until a room is added or removed, since the rooms
// lie in a vector.
Room* RoomService::findRoom(const std::string& roomId) {
    const auto room = std::ranges::find(rooms_, roomId, &Room::id);
    return room == rooms_.end() ? nullptr : &*room;
}

Room* RoomService::roomOf(const std::string& user) {
    const auto room = std::ranges::find_if(rooms_, [&](const Room& each) { return holds(each, user); });
    return room == rooms_.end() ? nullptr : &*room;
}

}  // namespace platform
