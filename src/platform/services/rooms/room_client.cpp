#include "platform/services/rooms/room_client.hpp"

#include <utility>

namespace platform {
namespace {

using enum RoomResult;

RoomReply refusal(const std::string& roomId = {}) {
    return {Refused, {.id = roomId}};
}

}  // namespace

RoomClient::RoomClient(RoomService& service, RoomKeys keys, RoomHandlers handlers)
    : service_(service), keys_(std::move(keys)), handlers_(std::move(handlers)) {}

void RoomClient::post(const auto& handler, auto... arguments) {
    if (handler) waiting_.push_back([&handler, arguments...] { handler(arguments...); });
}

void RoomClient::pump() {
    while (!waiting_.empty()) {
        const Callback delivery = std::move(waiting_.front());
        waiting_.pop_front();
        delivery();
    }
}

void RoomClient::connect(const std::string& user) {
    disconnect();
    const RoomResult result = service_.connect(
        keys_, user,
        {.onUserJoined = [this](const auto& who,
                                const auto& roomId) { post(handlers_.onUserJoined, who, roomId); },
         .onProperties = [this](const RoomReply& reply) { post(handlers_.onProperties, reply); }});
    if (result == Success) user_ = user;
    post(handlers_.onConnect, result);
}

void RoomClient::disconnect() {
    waiting_.clear();
    if (connected()) service_.disconnect(std::exchange(user_, {}));
}

void RoomClient::setCustomData(const std::string& user, const std::string& data) {
    post(handlers_.onCustomData, connected() ? service_.setCustomData(user, data) : Refused);
}

void RoomClient::getUserInfo(const std::string& user) {
    const RoomUser* found = connected() ? service_.findUser(user) : nullptr;
    if (found) return post(handlers_.onUserInfo, Success, *found);
    post(handlers_.onUserInfo, connected() ? NotFound : Refused, RoomUser{.name = user});
}

void RoomClient::createTurnRoom(const Room& room) {
    post(handlers_.onCreate, connected() ? service_.create(room) : refusal());
}

void RoomClient::getRoomInfo(const std::string& roomId) {
    post(handlers_.onRoomInfo, connected() ? service_.info(roomId) : refusal(roomId));
}

void RoomClient::updateProperties(const std::string& roomId, const RoomProperties& additions,
                                  const std::vector<std::string>& removals) {
    const RoomReply reply =
        connected() ? service_.updateProperties(roomId, additions, removals) : refusal(roomId);
    if (reply.result != Success) post(handlers_.onProperties, reply);
}

void RoomClient::deleteRoom(const std::string& roomId) {
    if (connected()) service_.erase(roomId);
}

void RoomClient::joinRoom(const std::string& roomId) {
    post(handlers_.onJoin, connected() ? service_.join(user_, roomId) : refusal(roomId));
}

void RoomClient::joinRoomInRange(std::size_t minUsers, std::size_t maxUsers, bool preferFullest) {
    post(handlers_.onJoin,
         connected() ? service_.joinInRange(user_, minUsers, maxUsers, preferFullest) : refusal());
}

void RoomClient::leaveRoom(const std::string& roomId) {
    service_.leave(user_, roomId);
}

void RoomClient::subscribe(const std::string& roomId) {
    post(handlers_.onSubscribe, service_.setSubscribed(user_, roomId, true));
}

void RoomClient::unsubscribe(const std::string& roomId) {
    service_.setSubscribed(user_, roomId, false);
}

void RoomClient::startGame() {
    service_.setPlaying(user_, true);
}

void RoomClient::stopGame() {
    service_.setPlaying(user_, false);
}

}  // namespace platform
