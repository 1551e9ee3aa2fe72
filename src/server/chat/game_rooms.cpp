/*
 * Answers room calls: it parses a line, acts on it and sends one line back. A peer must first
 * connect under a name, which makes the session that the other calls need. names_ leads from a
 * name to its peer and sessions_ from the peer to the session, so the two change together.
 * waiting_ lists the rooms with a free seat by their number of users, so a change to a room's
 * users has to stand between unseat and seat.
 */
#include "server/chat/game_rooms.hpp"

#include <algorithm>

#include "common/text.hpp"

namespace server {
namespace {

using common::Room, common::RoomAnswer, common::RoomCall, common::RoomNews, common::RoomRequest;
using enum common::RoomResult;

constexpr std::size_t kLongestName = 64;
constexpr std::size_t kMostProperties = 16;
constexpr std::size_t kRoomsPerOwner = 4;

bool wellFormed(const std::string& key) {
    constexpr std::size_t kKeyLength = 64;
    return key.size() == kKeyLength && key.find_first_not_of("0123456789abcdef") == std::string::npos;
}

bool fairName(const std::string& name) {
    return !name.empty() && name.size() <= kLongestName && common::plainChatLine(name) &&
           name.find('\t') == std::string::npos;
}

// A player's login id, which his game connects under, is his alone.
bool namesAnother(const std::string& name, PlayerId account) {
    const auto named = parseLoginId(name);
    return named && *named != account;
}

// Every answer that carries the room fits in a line.
bool fits(const Room& room) {
    return common::formatRoomAnswer({.room = room}).size() <= common::kMaxChatLineBytes;
}

// Carries only the room's id, so a caller who is turned away learns nothing of its contents.
RoomAnswer failure(common::RoomResult result, const std::string& roomId = {}) {
    return {.result = result, .room = Room{.id = roomId}};
}

}  // namespace

GameRooms::News GameRooms::receive(Peer& peer, PlayerId account, const common::ChatLine& line) {
    // Both hold for this one call: tellSubscribers passes caller_ on and adds to news_, so they
    // are set before answer runs.
    caller_ = account;
    news_ = {};
    const auto request = common::parseRoomRequest(line);
    // The answer is worked out before it is sent, so news of a change is handed over ahead of it.
    // news_ does not count the answer itself.
    peer.send(common::formatRoomAnswer(request ? answer(peer, account, *request) : failure(BadRequest)));
    return news_;
}

void GameRooms::disconnected(Peer& peer) {
    endSession(peer);
}

const Room* GameRooms::find(const std::string& roomId) const {
    const Held* held = findRoom(roomId);
    return held ? &held->room : nullptr;
}

RoomAnswer GameRooms::answer(Peer& peer, PlayerId account, const RoomRequest& request) {
    if (request.call == RoomCall::Connect) return connect(peer, account, request);
    const auto found = sessions_.find(&peer);
    if (found == sessions_.end()) return failure(Refused, request.room.id);
    Session& session = found->second;
    const std::string& roomId = request.room.id;
    switch (request.call) {
        case RoomCall::Disconnect: endSession(peer); return {};
        case RoomCall::SetCustomData:
            if (request.user != session.user.name) return failure(Forbidden);
            session.user.customData = request.data;
            return {};
        case RoomCall::GetUserInfo: return userInfo(request.user);
        case RoomCall::Create: return create(session, request.room);
        case RoomCall::GetInfo: return info(session, roomId);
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
RoomAnswer GameRooms::connect(Peer& peer, PlayerId account, const RoomRequest& request) {
    // Checked before the old session ends, so wrong keys leave that session standing, while a bad
    // or taken name further down leaves the peer with none. If keys_ itself is malformed, nobody
    // connects.
    if (request.keys != keys_ || !wellFormed(request.keys.application) || !wellFormed(request.keys.secret))
        return failure(Refused);
    // Must come before the search in names_, or a peer that connects again under its own name
    // would get Conflict.
    endSession(peer);
    if (!fairName(request.user)) return failure(BadRequest);
    if (namesAnother(request.user, account)) return failure(Forbidden);
    if (names_.contains(request.user)) return failure(Conflict);
    sessions_.emplace(&peer, Session{.account = account, .user = {.name = request.user}});
    names_.emplace(request.user, &peer);
    return {};
}

// The new room is empty, and its creator has to join it like anyone else. It is not removed for
// that, since emptiness is tested only when somebody leaves or a session ends.
RoomAnswer GameRooms::create(const Session& session, Room room) {
    if (room.maxUsers == 0 || room.maxUsers > kMostSeats || !fairName(room.name) ||
        room.properties.size() > kMostProperties || !fits(room))
        return failure(BadRequest);
    if (room.owner != session.user.name) return failure(Forbidden);
    std::vector<std::string>& owned = owned_[session.account];
    if (owned.size() >= kRoomsPerOwner) return failure(Conflict);

    // The count never goes down, so no id is given twice, and of two rooms the one with the lower
    // number is the older.
    room.id = std::to_string(++roomsMade_);
    room.users.clear();
    room.playing = false;
    owned.push_back(room.id);
    const std::string id = room.id;
    const Held& held =
        rooms_.emplace(id, Held{.room = std::move(room), .owner = session.account, .made = roomsMade_})
            .first->second;
    seat(held);
    return {.room = held.room};
}

RoomAnswer GameRooms::erase(const Session& session, const std::string& roomId) {
    const Held* held = findRoom(roomId);
    if (!held) return failure(NotFound, roomId);
    // Both must match: one account may have several sessions, and a name that was given up may
    // pass to another account.
    if (held->owner != session.account || held->room.owner != session.user.name)
        return failure(Forbidden, roomId);
    const RoomAnswer gone{.room = held->room};
    remove(roomId);
    return gone;
}

// The subscribers hear of what the call changed, not of the whole room.
RoomAnswer GameRooms::update(const Session& session, const RoomRequest& request) {
    Held* held = findRoom(request.room.id);
    if (!held) return failure(NotFound, request.room.id);
    Room& room = held->room;
    if (!isIn(session, room)) return failure(Forbidden, room.id);
    // Tried on a copy, so a request that breaks a limit leaves the room as it was. Removals come
    // after additions: a key in both ends up absent, and a room with 16 properties can swap one
    // for another in a single request.
    Room changed = room;
    for (const auto& [key, value] : request.additions) changed.properties[key] = value;
    for (const std::string& key : request.removals) changed.properties.erase(key);
    const std::string news = common::formatRoomNews({.kind = RoomNews::Kind::Properties,
                                                     .room = {.id = room.id, .properties = request.additions},
                                                     .removals = request.removals});
    if (changed.properties.size() > kMostProperties || !fits(changed) ||
        news.size() > common::kMaxChatLineBytes)
        return failure(BadRequest, room.id);

    room = std::move(changed);
    tellSubscribers(room, news);
    return {.room = room};
}

RoomAnswer GameRooms::join(Session& session, const std::string& roomId) {
    Held* held = findRoom(roomId);
    if (!held) return failure(NotFound, roomId);
    Room& room = held->room;
    if (isIn(session, room)) return {.room = room};
    if (room.users.size() >= room.maxUsers) return failure(Conflict, roomId);

    // He leaves his old room only once a seat is certain, so a failed join keeps him where he was.
    // This may remove the old room but not the new one, which he is not yet in.
    leaveRoom(session);
    // Goes by the present number of users, so it must run before the push: a room for four with
    // two users leaves list 2 here, and seat puts it on list 3.
    unseat(*held);
    room.users.push_back(session.user.name);
    seat(*held);
    session.room = roomId;
    tellSubscribers(
        room, common::formatRoomNews(
                  {.kind = RoomNews::Kind::UserJoined, .user = session.user.name, .room = {.id = roomId}}));
    return {.room = room};
}

// The oldest room with a free seat and so many users, or the fullest of them. A user is in one room at most,
// so each count has to pass over one room at most to find another.
RoomAnswer GameRooms::joinInRange(Session& session, const RoomRequest& request) {
    const std::pair<long, std::string>* best = nullptr;
    std::size_t bestUsers = 0;
    for (std::size_t users = request.minUsers; users <= request.maxUsers && users < kMostSeats; ++users) {
        const auto& rooms = waiting_.at(users);
        const auto other =
            std::ranges::find_if(rooms, [&](const auto& each) { return each.second != session.room; });
        if (other == rooms.end()) continue;
        // Say the range is 1 to 3, room 2 has one user and room 5 has three. Without preferFullest
        // room 2 stays, as 5 is not less than 2; with it room 5 wins, as 3 is more than 1.
        if (!best || (request.preferFullest ? users > bestUsers : other->first < best->first)) {
            best = &*other;
            bestUsers = users;
        }
    }
    if (!best) return failure(NotFound);
    // Copied because join takes the entry that best points to out of waiting_.
    const std::string roomId = best->second;
    return join(session, roomId);
}

RoomAnswer GameRooms::leave(Session& session, const std::string& roomId) {
    const Held* held = findRoom(roomId);
    if (!held || !isIn(session, held->room)) return failure(NotFound, roomId);
    // The answer needs a copy, as leaveRoom may remove the room itself.
    Room left = held->room;
    std::erase(left.users, session.user.name);
    leaveRoom(session);
    return {.room = std::move(left)};
}

// Only those in a room hear of it, and only while they are.
RoomAnswer GameRooms::subscribe(Session& session, const std::string& roomId, bool subscribed) {
    const Held* held = findRoom(roomId);
    if (!held) return failure(NotFound, roomId);
    if (!isIn(session, held->room)) return failure(Forbidden, roomId);
    session.subscribed = subscribed;
    return {.room = held->room};
}

RoomAnswer GameRooms::play(const Session& session, bool playing) {
    Held* held = findRoom(session.room);
    if (!held) return failure(NotFound);
    held->room.playing = playing;
    return {.room = held->room};
}

RoomAnswer GameRooms::userInfo(const std::string& user) const {
    const Session* found = findUser(user);
    if (!found) return {.result = NotFound, .user = common::RoomUser{.name = user}};
    return {.user = found->user};
}

RoomAnswer GameRooms::info(const Session& session, const std::string& roomId) const {
    const Held* held = findRoom(roomId);
    if (!held) return failure(NotFound, roomId);
    if (!isIn(session, held->room)) return failure(Forbidden, roomId);
    return {.room = held->room};
}

void GameRooms::tellSubscribers(const Room& room, const std::string& line) {
    for (const std::string& user : room.users) {
        // at throws for an unknown name. None occurs here, because endSession takes a user out of
        // his room before it drops his name.
        const auto peer = names_.at(user);
        const Session& session = sessions_.at(peer);
        if (!session.subscribed || !isIn(session, room)) continue;
        peer->deliver(line, caller_);
        ++news_.lines;
        news_.bytes += line.size();
    }
}

const GameRooms::Session* GameRooms::findUser(const std::string& user) const {
    const auto found = names_.find(user);
    return found == names_.end() ? nullptr : &sessions_.at(found->second);
}

GameRooms::Held* GameRooms::findRoom(const std::string& roomId) {
    const auto found = rooms_.find(roomId);
    return found == rooms_.end() ? nullptr : &found->second;
}

const GameRooms::Held* GameRooms::findRoom(const std::string& roomId) const {
    const auto found = rooms_.find(roomId);
    return found == rooms_.end() ? nullptr : &found->second;
}

// Someone else who takes the owner's old name has another account and does not count; the same
// account back under that name does.
bool GameRooms::ownerHere(const Held& held) const {
    const Session* owner = findUser(held.room.owner);
    return owner && owner->account == held.owner;
}

void GameRooms::leaveRoom(Session& session) {
    const std::string roomId = std::exchange(session.room, {});
    session.subscribed = false;
    Held* held = findRoom(roomId);
    if (!held) return;
    unseat(*held);
    std::erase(held->room.users, session.user.name);
    seat(*held);
    removeIfAbandoned(roomId);
}

void GameRooms::seat(const Held& held) {
    const std::size_t users = held.room.users.size();
    // A full room is on no list: with four of four seats taken, both this and unseat pass it over.
    if (users < held.room.maxUsers) waiting_.at(users).emplace(held.made, held.room.id);
}

void GameRooms::unseat(const Held& held) {
    const std::size_t users = held.room.users.size();
    if (users < held.room.maxUsers) waiting_.at(users).erase({held.made, held.room.id});
}

void GameRooms::removeIfAbandoned(const std::string& roomId) {
    const Held* held = findRoom(roomId);
    // A room whose owner has gone stays while it has users, and goes with the last of them.
    if (held && held->room.users.empty() && !ownerHere(*held)) remove(roomId);
}

// Whoever is still in it is in none.
void GameRooms::remove(const std::string& roomId) {
    // The room must exist, as found is used without a test.
    const auto found = rooms_.find(roomId);
    const Held& held = found->second;
    unseat(held);
    for (const std::string& user : held.room.users) {
        Session& session = sessions_.at(names_.at(user));
        session.room.clear();
        session.subscribed = false;
    }
    const auto owned = owned_.find(held.owner);
    std::erase(owned->second, roomId);
    if (owned->second.empty()) owned_.erase(owned);
    rooms_.erase(found);
}

// His rooms lose their owner, and those that are empty go.
void GameRooms::endSession(Peer& peer) {
    const auto found = sessions_.find(&peer);
    if (found == sessions_.end()) return;
    // His name still stands here, so leaveRoom takes him for present and spares his own empty
    // room. The loop below removes it once the name is gone.
    leaveRoom(found->second);
    const PlayerId account = found->second.account;
    names_.erase(found->second.user.name);
    sessions_.erase(found);
    const auto owned = owned_.find(account);
    if (owned == owned_.end()) return;
    // Runs over a copy, since remove edits the list and may erase it. Rooms made under the
    // account's other live sessions stay, because their owner is still found by name.
    for (const std::string& roomId : std::vector(owned->second)) removeIfAbandoned(roomId);
}

}  // namespace server
