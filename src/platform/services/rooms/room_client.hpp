// One game's connection to the room service. Results and notices reach it only when it is pumped.
#pragma once

#include <deque>

#include "platform/services/rooms/room_service.hpp"
#include "platform/time.hpp"

namespace platform {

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

// Without a connection every request is refused. The service must outlive its clients.
class RoomClient {
public:
    RoomClient(RoomService& service, RoomKeys keys, RoomHandlers handlers);
    RoomClient(const RoomClient&) = delete;
    ~RoomClient() { disconnect(); }

    // Delivers all that is waiting, and the results of what its handlers ask for meanwhile.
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
    bool connected() const { return !user_.empty(); }
    void post(const auto& handler, auto... arguments);

    RoomService& service_;
    const RoomKeys keys_;
    const RoomHandlers handlers_;
    std::string user_;
    std::deque<Callback> waiting_;
};

}  // namespace platform
