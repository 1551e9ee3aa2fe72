#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/services/rooms/room_client.hpp"
#include "support/local_rooms.hpp"

namespace platform {
namespace {

using enum RoomResult;
using testing::ElementsAre;
using testing::IsEmpty;

const RoomKeys kKeys{std::string(64, 'a'), std::string(64, '7')};

using Service = std::shared_ptr<server::GameRooms>;

Service makeService(const RoomKeys& keys = kKeys) {
    return std::make_shared<server::GameRooms>(keys);
}

// A client that keeps the result of each reply, and the last room that it was told of.
struct Guest {
    Guest(const Service& service, const std::string& name, const RoomKeys& keys = kKeys)
        : line(service), client(line, keys, handlers()) {
        client.connect(name);
    }

    RoomHandlers handlers() {
        const auto keep = [this](const RoomReply& reply) {
            results.push_back(reply.result);
            room = reply.room;
        };
        return {.onConnect = [this](RoomResult result) { results.push_back(result); },
                .onCreate = keep,
                .onJoin = keep,
                .onSubscribe = keep,
                .onRoomInfo = keep,
                .onCustomData = [this](RoomResult result) { results.push_back(result); },
                .onUserInfo = [this](RoomResult, const RoomUser& user) { heard.push_back(user.customData); },
                .onUserJoined = [this](const std::string& user, const auto&) { heard.push_back(user); },
                .onProperties = keep};
    }

    std::vector<RoomResult> pump() {
        client.pump();
        return std::exchange(results, {});
    }

    std::string open(const Room& wanted) {
        client.createTurnRoom(wanted);
        pump();
        client.joinRoom(room.id);
        client.subscribe(room.id);
        pump();
        return room.id;
    }

    Room info(const std::string& id) {
        client.getRoomInfo(id);
        pump();
        return room;
    }

    support::LocalRooms line;
    std::vector<RoomResult> results;
    std::vector<std::string> heard;
    Room room;
    RoomClient client;
};

TEST(Rooms, ConnectingTakesTheRightKeysAndAFreeName) {
    const Service service = makeService();
    std::optional<Guest> ana(std::in_place, service, "ana");
    EXPECT_THAT(ana->results, IsEmpty()) << "nothing arrives before the pump";
    EXPECT_THAT(ana->pump(), ElementsAre(Success));
    EXPECT_THAT(Guest(service, "").pump(), ElementsAre(BadRequest));
    EXPECT_THAT(Guest(service, "beto", {kKeys.secret, kKeys.secret}).pump(), ElementsAre(Refused));

    Guest twin(service, "ana");
    twin.client.createTurnRoom({});
    twin.client.joinRoomInRange(0, 9, false);
    EXPECT_THAT(twin.pump(), ElementsAre(Conflict, Refused, Refused));
    ana.reset();
    twin.client.connect("ana");
    EXPECT_THAT(twin.pump(), ElementsAre(Success));

    const Service misconfigured = makeService({"short", "keys"});
    EXPECT_THAT(Guest(misconfigured, "ana", {"short", "keys"}).pump(), ElementsAre(Refused));
}

TEST(Rooms, ARangeFindsTheOldestOrTheFullestRoomWithASeat) {
    const Service service = makeService();
    Guest ana(service, "ana"), beto(service, "beto"), cleo(service, "cleo"), dani(service, "dani");
    const std::string pair = ana.open({.name = "dos", .owner = "ana", .maxUsers = 2});
    const std::string trio = beto.open({.name = "tres", .owner = "beto", .maxUsers = 3});
    cleo.client.joinRoom(trio);

    dani.client.joinRoomInRange(1, 2, true);
    dani.pump();
    EXPECT_EQ(dani.room.id, trio);
    dani.client.joinRoomInRange(1, 2, false);
    dani.pump();
    EXPECT_EQ(dani.room.id, pair);
    EXPECT_THAT(beto.info(trio).users, ElementsAre("beto", "cleo"));

    cleo.pump();
    cleo.client.joinRoom(pair);
    cleo.client.joinRoomInRange(1, 2, false);
    cleo.client.joinRoom("nowhere");
    EXPECT_THAT(cleo.pump(), ElementsAre(Conflict, NotFound, NotFound));
}

TEST(Rooms, SubscribersHearOfArrivalsAndChangesUntilTheyUnsubscribe) {
    const Service service = makeService();
    Guest ana(service, "ana"), beto(service, "beto"), eve(service, "eve");
    const std::string id =
        ana.open({.name = "sala", .owner = "ana", .properties = {{"old", "1"}, {"kept", "2"}}});
    beto.client.joinRoom(id);
    beto.client.updateProperties(id, {{"new", "3"}}, {"old"});
    beto.client.setCustomData("beto", "hola");
    ana.client.getUserInfo("beto");
    ana.pump();
    EXPECT_THAT(ana.heard, ElementsAre("beto", "hola"));
    EXPECT_EQ(ana.room.properties, (RoomProperties{{"kept", "2"}, {"new", "3"}}));

    ana.client.unsubscribe(id);
    beto.client.updateProperties(id, {{"late", "4"}});
    EXPECT_THAT(ana.pump(), IsEmpty());

    ana.client.disconnect();
    EXPECT_THAT(beto.info(id).users, ElementsAre("beto"));
    beto.client.disconnect();
    eve.client.getRoomInfo(id);
    EXPECT_THAT(eve.pump(), ElementsAre(Success, NotFound));
}

// Anyone may write his own client, so what is another user's is refused whatever he asks.
TEST(Rooms, NobodyTouchesWhatIsAnotherUsers) {
    const Service service = makeService();
    Guest ana(service, "ana"), eve(service, "eve");
    const std::string id = ana.open({.name = "sala", .owner = "ana"});
    eve.pump();

    eve.client.setCustomData("ana", "suplantada");
    eve.client.createTurnRoom({.name = "falsa", .owner = "ana"});
    eve.client.createTurnRoom({.name = "enorme", .owner = "eve", .maxUsers = 1000});
    eve.client.subscribe(id);
    eve.client.updateProperties(id, {{"palabra", "trampa"}});
    EXPECT_THAT(eve.pump(), ElementsAre(Forbidden, Forbidden, BadRequest, Forbidden, Forbidden));
    eve.client.deleteRoom(id);
    eve.client.getRoomInfo(id);
    eve.client.unsubscribe(id);
    EXPECT_THAT(eve.pump(), ElementsAre(Forbidden)) << "only those in a room read it";
    EXPECT_EQ(eve.room, Room{.id = id});
    EXPECT_EQ(ana.info(id).owner, "ana") << "the owner's room stays";
    EXPECT_THAT(ana.info(id).properties, IsEmpty());

    ana.client.getUserInfo("ana");
    ana.pump();
    EXPECT_THAT(ana.heard, ElementsAre("")) << "nobody has written her data";
}

}  // namespace
}  // namespace platform
