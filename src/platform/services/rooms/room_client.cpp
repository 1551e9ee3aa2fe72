/*
 * Each method sends one request over the line and queues a callback for its answer. Answers carry
 * nothing that tells which request they belong to, so pump pairs them with answers_ strictly in
 * order, oldest first. Room news arrives unasked and bypasses that queue. The client keeps a copy
 * of the watched room in watched_, which subscribe, updateProperties and the news bring up to
 * date.
 */
#include "platform/services/rooms/room_client.hpp"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

using common::RoomAnswer, common::RoomCall, common::RoomRequest;
using enum RoomResult;

// Without a room in the answer, as after a failure, the reply still names the room that was asked
// for.
RoomReply replyOf(const RoomAnswer& answer, const std::string& roomId) {
    return {answer.result, answer.room.value_or(Room{.id = roomId})};
}

}  // namespace

RoomClient::RoomClient(RoomLine& line, RoomKeys keys, RoomHandlers handlers)
    : line_(line), keys_(std::move(keys)), handlers_(std::move(handlers)) {}

RoomClient::~RoomClient() {
    disconnect();
}

void RoomClient::pump() {
    for (const common::ChatLine& line : line_.take()) take(line);
}

void RoomClient::take(const common::ChatLine& line) {
    // This is how the end of the connection shows up: RelayRooms adds such a line when its link
    // ends.
    if (line.verb == common::ChatVerb::Refused) return broken();
    if (line.verb == common::ChatVerb::RoomNews) {
        if (const auto news = common::parseRoomNews(line)) hear(*news);
        return;
    }
    if (line.verb != common::ChatVerb::RoomAnswer || answers_.empty()) return;
    // Taken off the queue before it is called, since the callback may send a request and so add to
    // the queue.
    const Answered answered = std::move(answers_.front());
    answers_.pop_front();
    const auto answer = common::parseRoomAnswer(line);
    // An unreadable answer still uses up its place, or every later answer would go to the wrong
    // callback.
    if (answered) answered(answer.value_or(RoomAnswer{.result = BadRequest}));
}

// A notice tells only what changed, so the room is the one last subscribed to with the change made.
void RoomClient::hear(const common::RoomNews& news) {
    const bool watched = watched_ && watched_->id == news.room.id;
    if (news.kind == common::RoomNews::Kind::UserJoined) {
        // The user may already be in the copy, and must not be listed twice.
        if (watched && std::ranges::find(watched_->users, news.user) == watched_->users.end())
            watched_->users.push_back(news.user);
        if (handlers_.onUserJoined) handlers_.onUserJoined(news.user, news.room.id);
        return;
    }
    // News of another room makes that one the watched room, starting from just what the notice
    // holds.
    if (!watched) watched_ = news.room;
    for (const auto& [key, value] : news.room.properties) watched_->properties[key] = value;
    // With a=1 and b=2 known, news of a=3 and the removal of b leaves a=3. Removals come last, so
    // a key in both lists ends up gone.
    for (const std::string& key : news.removals) watched_->properties.erase(key);
    if (handlers_.onProperties) handlers_.onProperties({Success, *watched_});
}

void RoomClient::watch(const RoomAnswer& answer) {
    // A failure, or an answer without a room, leaves the last known copy standing.
    if (answer.result == Success && answer.room) watched_ = answer.room;
}

void RoomClient::broken() {
    connected_ = false;
    // No answers will come any more, so each waiting callback is told Refused. The queue is
    // emptied first, so that a request made by one of them is not caught up in this loop.
    for (const Answered& answered : std::exchange(answers_, {})) {
        if (answered) answered({.result = Refused});
    }
}

void RoomClient::call(const RoomRequest& request, Answered answered) {
    // Queued even when nobody wants the answer. After leaveRoom and joinRoom the queue holds an
    // empty callback and the join's; the first answer falls to the empty one, and the second
    // reaches onJoin.
    answers_.push_back(std::move(answered));
    line_.send(common::formatRoomRequest(request));
}

void RoomClient::callOnRoom(RoomCall what, const std::string& roomId, const RoomHandlers::Reply& handler) {
    // The handler is captured by reference, so it must be a member of handlers_ and not a
    // temporary.
    call({.call = what, .room = {.id = roomId}}, [&handler, roomId](const RoomAnswer& answer) {
        if (handler) handler(replyOf(answer, roomId));
    });
}

void RoomClient::connect(const std::string& user) {
    disconnect();
    // Set when the request goes out, not when it is accepted, so that a disconnect before the
    // answer is sent as well.
    connected_ = true;
    call({.call = RoomCall::Connect, .keys = keys_, .user = user}, [this](const RoomAnswer& answer) {
        if (handlers_.onConnect) handlers_.onConnect(answer.result);
    });
}

// What was asked before is still answered, and nobody hears of it.
void RoomClient::disconnect() {
    // The callbacks are blanked, not removed: their answers are still to come and need their
    // places in the queue.
    for (Answered& answered : answers_) answered = {};
    if (std::exchange(connected_, false)) call({.call = RoomCall::Disconnect});
}

void RoomClient::setCustomData(const std::string& user, const std::string& data) {
    call({.call = RoomCall::SetCustomData, .user = user, .data = data}, [this](const RoomAnswer& answer) {
        if (handlers_.onCustomData) handlers_.onCustomData(answer.result);
    });
}

void RoomClient::getUserInfo(const std::string& user) {
    call({.call = RoomCall::GetUserInfo, .user = user}, [this, user](const RoomAnswer& answer) {
        // If the answer has no user, the handler gets one made from the name asked for.
        if (handlers_.onUserInfo) handlers_.onUserInfo(answer.result, answer.user.value_or(RoomUser{user}));
    });
}

void RoomClient::createTurnRoom(const Room& room) {
    call({.call = RoomCall::Create, .room = room}, [this](const RoomAnswer& answer) {
        if (handlers_.onCreate) handlers_.onCreate(replyOf(answer, {}));
    });
}

void RoomClient::getRoomInfo(const std::string& roomId) {
    callOnRoom(RoomCall::GetInfo, roomId, handlers_.onRoomInfo);
}

// Success is told to the subscribers, this one among them if he is.
void RoomClient::updateProperties(const std::string& roomId, const RoomProperties& additions,
                                  const std::vector<std::string>& removals) {
    call({.call = RoomCall::UpdateProperties,
          .room = {.id = roomId},
          .additions = additions,
          .removals = removals},
         [this, roomId](const RoomAnswer& answer) {
             // An answer about a room no longer watched must not replace the copy of the current
             // one.
             if (watched_ && watched_->id == roomId) watch(answer);
             if (answer.result != Success && handlers_.onProperties)
                 handlers_.onProperties(replyOf(answer, roomId));
         });
}

void RoomClient::deleteRoom(const std::string& roomId) {
    // No callback, so a failure to delete goes unreported; the same holds for leaving,
    // unsubscribing, and starting or stopping a game.
    call({.call = RoomCall::Delete, .room = {.id = roomId}});
}

void RoomClient::joinRoom(const std::string& roomId) {
    callOnRoom(RoomCall::Join, roomId, handlers_.onJoin);
}

void RoomClient::joinRoomInRange(std::size_t minUsers, std::size_t maxUsers, bool preferFullest) {
    call({.call = RoomCall::JoinInRange,
          .minUsers = minUsers,
          .maxUsers = maxUsers,
          .preferFullest = preferFullest},
         [this](const RoomAnswer& answer) {
             // Shares onJoin with joinRoom. No particular room was asked for, so a failure comes
             // with an empty id.
             if (handlers_.onJoin) handlers_.onJoin(replyOf(answer, {}));
         });
}

void RoomClient::leaveRoom(const std::string& roomId) {
    call({.call = RoomCall::Leave, .room = {.id = roomId}});
}

void RoomClient::subscribe(const std::string& roomId) {
    call({.call = RoomCall::Subscribe, .room = {.id = roomId}}, [this, roomId](const RoomAnswer& answer) {
        // The copy is renewed before the handler runs, so news that follows builds on the full
        // room.
        watch(answer);
        if (handlers_.onSubscribe) handlers_.onSubscribe(replyOf(answer, roomId));
    });
}

void RoomClient::unsubscribe(const std::string& roomId) {
    call({.call = RoomCall::Unsubscribe, .room = {.id = roomId}});
}

void RoomClient::startGame() {
    call({.call = RoomCall::SetPlaying, .playing = true});
}

void RoomClient::stopGame() {
    call({.call = RoomCall::SetPlaying, .playing = false});
}

}  // namespace platform
