// The earliest generation's room service as strangers use it: many accounts of their own, raw lines, and a
// new connection whenever it suits them.
#include <chrono>
#include <thread>

#include <fmt/core.h>

#include "common/room_lines.hpp"
#include "server/member.hpp"

namespace server::test {
namespace {

using common::RoomCall, common::RoomRequest, common::RoomResult;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// One account's connection to the room service, and what it has heard.
struct Caller {
    Caller(const LocalServer& server, const Member& member) : server(server), member(member) { reopen(); }

    // A new connection, which ends the one before.
    void reopen() {
        wire.reset();
        wire = member.open(server, "ROOMS");
    }

    // The answers to these calls, in their order; the notices that came meanwhile are kept in `news`.
    std::vector<common::RoomAnswer> ask(const std::vector<RoomRequest>& requests) {
        for (const RoomRequest& request : requests) wire->send(common::formatRoomRequest(request));
        std::vector<common::RoomAnswer> answers;
        for (const std::string& line : wire->sync()) {
            const auto parsed = common::parseChatLine(line);
            if (parsed && parsed->verb == common::ChatVerb::RoomNews) {
                news.push_back(line);
            } else if (parsed && parsed->verb == common::ChatVerb::RoomAnswer) {
                answers.push_back(common::parseRoomAnswer(*parsed).value());
            }
        }
        return answers;
    }
    common::RoomAnswer ask(const RoomRequest& request) { return ask(std::vector{request}).at(0); }

    RoomResult connect(const std::string& name) {
        return ask({.call = RoomCall::Connect, .keys = server.settings().roomKeys, .user = name}).result;
    }

    // As the game opens a room and waits in it.
    std::string open(const std::string& owner, const common::RoomProperties& properties = {}) {
        const std::string id =
            ask({.call = RoomCall::Create,
                 .room = {.name = "VuZezezuruza", .owner = owner, .properties = properties}})
                .room.value()
                .id;
        on(RoomCall::Join, id);
        on(RoomCall::Subscribe, id);
        return id;
    }

    common::RoomAnswer on(RoomCall call, const std::string& roomId) {
        return ask({.call = call, .room = {.id = roomId}});
    }

    const LocalServer& server;
    const Member& member;
    std::unique_ptr<Wire> wire;
    std::vector<std::string> news;
};

std::vector<RoomResult> results(const std::vector<common::RoomAnswer>& answers) {
    std::vector<RoomResult> read;
    for (const auto& answer : answers) read.push_back(answer.result);
    return read;
}

// A closed connection reaches the relay a little later than the calls on the others.
RoomResult connectOnceGone(Caller& caller, const std::string& name) {
    RoomResult result = caller.connect(name);
    for (int attempt = 0; attempt < 200 && result == RoomResult::Conflict; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        result = caller.connect(name);
    }
    return result;
}

struct GameRooms : testing::Test {
    LocalServer server;
    Member ana{server.httpPort(), "Ana"};
    Member beto{server.httpPort(), "Beto"};
    Member eve{server.httpPort(), "Eve"};
};

// The owner's game has gone and his guest still waits; whoever takes his name next is not him.
TEST_F(GameRooms, NobodyActsAsAGoneOwner) {
    Caller owner(server, ana), guest(server, beto), stranger(server, eve);
    ASSERT_EQ(owner.connect("ana"), RoomResult::Success);
    const std::string id = owner.open("ana");
    ASSERT_EQ(guest.connect("beto"), RoomResult::Success);
    ASSERT_EQ(guest.ask({.call = RoomCall::JoinInRange, .minUsers = 1, .maxUsers = 1}).room.value().id, id);
    owner.wire.reset();

    ASSERT_EQ(connectOnceGone(stranger, "ana"), RoomResult::Success)
        << "the name is free once its game has gone";
    for (int again = 0; again < 3; ++again) {
        if (again > 0) {
            stranger.reopen();
            ASSERT_EQ(stranger.connect("ana"), RoomResult::Success);
        }
        EXPECT_THAT(
            results(stranger.ask(
                {{.call = RoomCall::Delete, .room = {.id = id}},
                 {.call = RoomCall::UpdateProperties, .room = {.id = id}, .additions = {{"result", "eve"}}},
                 {.call = RoomCall::Create, .room = {.name = "sala", .owner = "ana"}}})),
            ElementsAre(RoomResult::Forbidden, RoomResult::Forbidden, RoomResult::Success));
    }
    const common::RoomAnswer seen = guest.on(RoomCall::GetInfo, id);
    ASSERT_EQ(seen.result, RoomResult::Success) << "the guest's room stays";
    EXPECT_THAT(seen.room->users, ElementsAre("beto"));
    EXPECT_FALSE(seen.room->properties.contains("result"));

    // Once the guest has left, the room goes, although another account holds its owner's name.
    guest.on(RoomCall::Leave, id);
    EXPECT_EQ(stranger.on(RoomCall::Join, id).result, RoomResult::NotFound);

    // The owner acts for his rooms again when his game comes back under his name.
    Caller back(server, ana);
    ASSERT_EQ(back.connect("ana"), RoomResult::Conflict) << "Eve holds it now";
    stranger.wire.reset();
    ASSERT_EQ(connectOnceGone(back, "ana"), RoomResult::Success);
    const std::string kept = back.open("ana");
    ASSERT_EQ(guest.on(RoomCall::Join, kept).result, RoomResult::Success);
    back.reopen();
    ASSERT_EQ(connectOnceGone(back, "ana"), RoomResult::Success);
    EXPECT_EQ(back.on(RoomCall::Delete, kept).result, RoomResult::Success);
}

TEST_F(GameRooms, LeavingARoomEndsItsSubscription) {
    Caller owner(server, ana), guest(server, beto);
    owner.connect("ana");
    guest.connect("beto");
    const std::string id = owner.open("ana");
    guest.on(RoomCall::Join, id);
    guest.on(RoomCall::Subscribe, id);
    const auto update = [&](const std::string& turn) {
        owner.ask({.call = RoomCall::UpdateProperties, .room = {.id = id}, .additions = {{"turno", turn}}});
        guest.ask(std::vector<RoomRequest>{});
    };
    update("1");
    EXPECT_THAT(guest.news, ElementsAre(StartsWith("ROOMNEWS\tupdated\t"))) << "a subscriber hears";

    guest.news.clear();
    guest.on(RoomCall::Leave, id);
    update("2");
    guest.on(RoomCall::Join, id);
    update("3");
    EXPECT_THAT(guest.news, IsEmpty()) << "he left, and came back without subscribing";
}

// Every call that names a room it is not in gets nothing of it; the way in is the lobby's listing.
TEST_F(GameRooms, ARoomIsReadOnlyByItsMembers) {
    Caller owner(server, ana), stranger(server, eve);
    owner.connect("ana");
    stranger.connect("eve");
    owner.open("ana", {{"palabra", "SECRETO"}});

    for (int id = 1; id <= 5; ++id) {
        const std::string asked = std::to_string(id);
        for (const RoomCall call : {RoomCall::GetInfo, RoomCall::Subscribe, RoomCall::Unsubscribe,
                                    RoomCall::UpdateProperties, RoomCall::Leave, RoomCall::Delete}) {
            const common::RoomAnswer answer = stranger.on(call, asked);
            EXPECT_NE(answer.result, RoomResult::Success) << asked;
            EXPECT_EQ(answer.room, common::Room{.id = asked}) << asked;
        }
    }
    const common::RoomAnswer listed =
        stranger.ask({.call = RoomCall::JoinInRange, .minUsers = 1, .maxUsers = 1});
    ASSERT_EQ(listed.result, RoomResult::Success);
    EXPECT_EQ(listed.room->properties.at("palabra"), "SECRETO");
}

// Three accounts hold the test lobby's three names, and a fourth reaches for the name that is left.
TEST_F(GameRooms, SquattersKeepNoTestLobbyOut) {
    std::vector<std::unique_ptr<Member>> squatters;
    std::vector<std::unique_ptr<Caller>> held;
    for (const std::string name : {"probador", "probadorX", "probadorXX"}) {
        squatters.push_back(std::make_unique<Member>(server.httpPort(), "Okupa " + name));
        held.push_back(std::make_unique<Caller>(server, *squatters.back()));
        ASSERT_EQ(held.back()->connect(name), RoomResult::Success);
    }
    Caller grabber(server, eve);
    for (int again = 0; again < 3; ++again) {
        grabber.reopen();
        EXPECT_EQ(grabber.connect(ana.id), RoomResult::Forbidden) << "another player's id";
        EXPECT_EQ(grabber.connect(beto.id), RoomResult::Forbidden);
    }

    // As the test lobby goes through its names.
    Caller tester(server, ana);
    for (const std::string name : {"probador", "probadorX", "probadorXX"})
        EXPECT_EQ(tester.connect(name), RoomResult::Conflict);
    EXPECT_EQ(tester.connect(ana.id), RoomResult::Success);
    EXPECT_FALSE(tester.open(ana.id).empty());
}

// A subscriber hears of a change in no more words than the change took, however full the room is.
TEST_F(GameRooms, ANoticeCostsNoMoreThanItsCall) {
    Caller owner(server, ana), guest(server, beto);
    owner.connect("ana");
    guest.connect("beto");
    const std::string id = owner.open("ana");
    guest.on(RoomCall::Join, id);
    guest.on(RoomCall::Subscribe, id);

    std::size_t longestCall = 0;
    for (int key = 0; key < 17; ++key) {
        const std::string call =
            fmt::format("ROOM\tupdate\t{{\"room\":{{\"id\":\"{}\"}},\"additions\":{{\"k{}\":\"{}\"}}}}\n", id,
                        key, std::string(key == 16 ? 8 : 420, 'a'));
        longestCall = std::max(longestCall, call.size());
        owner.wire->send(call);
        owner.wire->sync();
    }
    guest.ask(std::vector<RoomRequest>{});
    ASSERT_THAT(guest.news, Not(IsEmpty()));
    for (const std::string& notice : guest.news) EXPECT_LE(notice.size() + 1, longestCall + 32);
}

}  // namespace
}  // namespace server::test
