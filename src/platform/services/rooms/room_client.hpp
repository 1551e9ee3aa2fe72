// One game's use of the room service. Results and notices reach it only when it is pumped.
#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "common/room_lines.hpp"
#include "platform/services/rooms/room_line.hpp"

namespace platform {

using common::Room, common::RoomKeys, common::RoomProperties, common::RoomResult, common::RoomUser;

// The room as a request has left it; after a failure, only the id that was asked for.
struct RoomReply {
    RoomResult result = RoomResult::Success;
    Room room;
};

// Whichever of these are set are called from `pump`.
struct RoomHandlers {
    using Reply = std::function<void(const RoomReply&)>;

    std::function<void(RoomResult)> onConnect;
    Reply onCreate;
    Reply onJoin;
    Reply onSubscribe;
    Reply onRoomInfo;
    std::function<void(RoomResult)> onCustomData;
    std::function<void(RoomResult, const RoomUser&)> onUserInfo;
    // The notices of the rooms subscribed to. A failed update of one's own also ends in `onProperties`.
    std::function<void(const std::string& user, const std::string& roomId)> onUserJoined;
    Reply onProperties;
};

// Every request is answered by the service, which refuses all but a connection until one has been made. A
// connection that breaks refuses whatever waited for an answer. The line must outlive its client.
class RoomClient {
public:
    RoomClient(RoomLine& line, RoomKeys keys, RoomHandlers handlers);
    RoomClient(const RoomClient&) = delete;
    ~RoomClient();

    // Delivers all that has arrived.
    void pump();

    // Gives up the connection that stands, if there is one.
    void connect(const std::string& user);
    void disconnect();
    void setCustomData(const std::string& user, const std::string& data);
    void getUserInfo(const std::string& user);

    void createTurnRoom(const Room& room);
    void getRoomInfo(const std::string& roomId);
    void updateProperties(const std::string& roomId, const RoomProperties& additions,
                          const std::vector<std::string>& removals = {});
    void deleteRoom(const std::string& roomId);

    void joinRoom(const std::string& roomId);
    void joinRoomInRange(std::size_t minUsers, std::size_t maxUsers, bool preferFullest);
    void leaveRoom(const std::string& roomId);
    void subscribe(const std::string& roomId);
    void unsubscribe(const std::string& roomId);

    void startGame();
    void stopGame();

private:
    using Answered = std::function<void(const common::RoomAnswer&)>;

    void call(const common::RoomRequest& request, Answered answered = {});
    void callOnRoom(common::RoomCall call, const std::string& roomId, const RoomHandlers::Reply& handler);
    void take(const common::ChatLine& line);
    void hear(const common::RoomNews& news);
    void watch(const common::RoomAnswer& answer);
    void broken();

    RoomLine& line_;
    const RoomKeys keys_;
    const RoomHandlers handlers_;
    bool connected_ = false;        // or at least asked to be
    std::deque<Answered> answers_;  // awaited, in the order of the calls
    std::optional<Room> watched_;   // as the last subscription found it, and the notices since
};

}  // namespace platform
