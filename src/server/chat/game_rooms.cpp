#include "server/chat/game_rooms.hpp"

#include <algorithm>

#include "common/text.hpp"

namespace server {
namespace {

using common::Room, common::RoomAnswer, common::RoomCall, common::RoomNews, common::RoomRequest;
using enum common::RoomResult;

constexpr std::size_t kLongestName = 64;
constexpr std::size_t kMostSeats = 16;
constexpr std::size_t kMostProperties = 16;
constexpr std::ptrdiff_t kRoomsPerOwner = 4;

bool wellFormed(const std::string& key) {
    constexpr std::size_t kKeyLength = 64;
    return key.size() == kKeyLength && key.find_first_not_of("0123456789abcdef") == std::string::npos;
}

bool fairName(const std::string& name) {
    return !name.empty() && name.size() <= kLongestName && common::plainChatLine(name) &&
           name.find('\t') == std::string::npos;
}

RoomAnswer failure(common::RoomResult result, const std::string& roomId = {}) {
    return {.result = result, .room = Room{.id = roomId}};
}

bool holds(const Room& room, const std::string& user) {
    return std::ranges::find(room.users, user) != room.users.end();
}

bool hasSeat(const Room& room) {
    return room.users.size() < room.maxUsers;
}

}  // namespace

GameRooms::News GameRooms::receive(Peer& peer, const common::ChatLine& line, PlayerId caller) {
    caller_ = caller;
    news_ = {};
    const auto request = common::parseRoomRequest(line);
    peer.send(common::formatRoomAnswer(request ? answer(peer, *request) : failure(BadRequest)));
    return news_;
}

void GameRooms::disconnected(Peer& peer) {
    const auto session = sessions_.find(&peer);
    if (session == sessions_.end()) return;
    if (Room* room = roomOf(session->second.user.name)) std::erase(room->users, session->second.user.name);
    sessions_.erase(session);
    sweep();
}

RoomAnswer GameRooms::answer(Peer& peer, const RoomRequest& request) {
    if (request.call == RoomCall::Connect) return connect(peer, request);
    const auto found = sessions_.find(&peer);
    if (found == sessions_.end()) return failure(Refused, request.room.id);
    Session& session = found->second;
    const std::string& roomId = request.room.id;
    switch (request.call) {
        case RoomCall::Disconnect: disconnected(peer); return {};
        case RoomCall::SetCustomData:
            if (request.user != session.user.name) return failure(Forbidden);
            session.user.customData = request.data;
            return {};
        case RoomCall::GetUserInfo: return userInfo(request.user);
        case RoomCall::Create: return create(session, request.room);
        case RoomCall::GetInfo: return info(roomId);
        case RoomCall::Delete: return erase(session, roomId);
        case RoomCall::UpdateProperties: return update(session, request);
        case RoomCall::Join: return join(session, roomId);
        case RoomCall::JoinInRange: return joinInRange(session, request);
        case RoomCall::Leave: return leave(session, roomId);
        case RoomCall::Subscribe: return subscribe(session, roomId, true);
        case RoomCall::Unsubscribe: return subscribe(session, roomId, false);
        case RoomCall::SetPlaying: return play(session, request.playing);
        case RoomCall::Connect: break;
    }
    return failure(BadRequest);
}

// A connection that connects again gives up the name that it had.
RoomAnswer GameRooms::connect(Peer& peer, const RoomRequest& request) {
    if (request.keys != keys_ || !wellFormed(request.keys.application) || !wellFormed(request.keys.secret))
        return failure(Refused);
    disconnected(peer);
    if (!fairName(request.user)) return failure(BadRequest);
    if (findUser(request.user)) return failure(Conflict);
    sessions_.emplace(&peer, Session{.user = {.name = request.user}});
    return {};
}

RoomAnswer GameRooms::create(const Session& session, Room room) {
    if (room.maxUsers == 0 || room.maxUsers > kMostSeats || !fairName(room.name) ||
        room.properties.size() > kMostProperties)
        return failure(BadRequest);
    if (room.owner != session.user.name) return failure(Forbidden);
    if (std::ranges::count(rooms_, room.owner, &Room::owner) >= kRoomsPerOwner) return failure(Conflict);
    room.id = std::to_string(++roomsMade_);
    room.users.clear();
    room.playing = false;
    return {.room = rooms_.emplace_back(std::move(room))};
}

RoomAnswer GameRooms::erase(const Session& session, const std::string& roomId) {
    const Room* room = findRoom(roomId);
    if (!room) return failure(NotFound, roomId);
    if (room->owner != session.user.name) return failure(Forbidden, roomId);
    const RoomAnswer gone{.room = *room};
    std::erase_if(rooms_, [&](const Room& each) { return each.id == roomId; });
    for (auto& [peer, each] : sessions_) each.subscriptions.erase(roomId);
    return gone;
}

RoomAnswer GameRooms::update(const Session& session, const RoomRequest& request) {
    Room* room = findRoom(request.room.id);
    if (!room) return failure(NotFound, request.room.id);
    if (!holds(*room, session.user.name)) return failure(Forbidden, room->id);
    common::RoomProperties changed = room->properties;
    for (const auto& [key, value] : request.additions) changed[key] = value;
    for (const std::string& key : request.removals) changed.erase(key);
    if (changed.size() > kMostProperties) return failure(BadRequest, room->id);

    room->properties = std::move(changed);
    tellSubscribers(room->id, {.kind = RoomNews::Kind::Properties, .room = *room});
    return {.room = *room};
}

RoomAnswer GameRooms::join(const Session& session, const std::string& roomId) {
    Room* room = findRoom(roomId);
    if (!room) return failure(NotFound, roomId);
    const std::string& user = session.user.name;
    if (holds(*room, user)) return {.room = *room};
    if (!hasSeat(*room)) return failure(Conflict, roomId);

    if (Room* previous = roomOf(user)) std::erase(previous->users, user);
    room->users.push_back(user);
    const Room joined = *room;
    tellSubscribers(roomId, {.kind = RoomNews::Kind::UserJoined, .user = user, .room = {.id = roomId}});
    sweep();
    return {.room = joined};
}

// The oldest room with a free seat and so many users, or the fullest of them.
RoomAnswer GameRooms::joinInRange(const Session& session, const RoomRequest& request) {
    const Room* best = nullptr;
    for (const Room& room : rooms_) {
        const std::size_t users = room.users.size();
        if (users < request.minUsers || users > request.maxUsers || !hasSeat(room) ||
            holds(room, session.user.name))
            continue;
        if (!best || (request.preferFullest && users > best->users.size())) best = &room;
    }
    return best ? join(session, best->id) : failure(NotFound);
}

RoomAnswer GameRooms::leave(const Session& session, const std::string& roomId) {
    Room* room = findRoom(roomId);
    if (!room || std::erase(room->users, session.user.name) == 0) return failure(NotFound, roomId);
    const RoomAnswer left{.room = *room};
    sweep();
    return left;
}

// Only those in a room hear of it.
RoomAnswer GameRooms::subscribe(Session& session, const std::string& roomId, bool subscribed) {
    session.subscriptions.erase(roomId);
    const Room* room = findRoom(roomId);
    if (!room) return failure(NotFound, roomId);
    if (!subscribed) return {.room = *room};
    if (!holds(*room, session.user.name)) return failure(Forbidden, roomId);
    session.subscriptions.insert(roomId);
    return {.room = *room};
}

RoomAnswer GameRooms::play(const Session& session, bool playing) {
    Room* room = roomOf(session.user.name);
    if (!room) return failure(NotFound);
    room->playing = playing;
    return {.room = *room};
}

RoomAnswer GameRooms::userInfo(const std::string& user) const {
    const Session* found = findUser(user);
    if (!found) return {.result = NotFound, .user = common::RoomUser{.name = user}};
    return {.user = found->user};
}

RoomAnswer GameRooms::info(const std::string& roomId) const {
    const auto room = std::ranges::find(rooms_, roomId, &Room::id);
    return room == rooms_.end() ? failure(NotFound, roomId) : RoomAnswer{.room = *room};
}

void GameRooms::tellSubscribers(const std::string& roomId, const RoomNews& news) {
    const std::string line = common::formatRoomNews(news);
    for (const auto& [peer, session] : sessions_) {
        if (!session.subscriptions.contains(roomId)) continue;
        peer->deliver(line, caller_);
        ++news_.lines;
        news_.bytes += line.size();
    }
}

const GameRooms::Session* GameRooms::findUser(const std::string& user) const {
    const auto found =
        std::ranges::find_if(sessions_, [&](const auto& each) { return each.second.user.name == user; });
    return found == sessions_.end() ? nullptr : &found->second;
}

Room* GameRooms::findRoom(const std::string& roomId) {
    const auto room = std::ranges::find(rooms_, roomId, &Room::id);
    return room == rooms_.end() ? nullptr : &*room;
}

Room* GameRooms::roomOf(const std::string& user) {
    const auto room = std::ranges::find_if(rooms_, [&](const Room& each) { return holds(each, user); });
    return room == rooms_.end() ? nullptr : &*room;
}

void GameRooms::sweep() {
    const auto abandoned = [this](const Room& room) { return room.users.empty() && !findUser(room.owner); };
    for (const Room& room : rooms_) {
        if (!abandoned(room)) continue;
        for (auto& [peer, session] : sessions_) session.subscriptions.erase(room.id);
    }
    std::erase_if(rooms_, abandoned);
}

}  // namespace server
