// Strangers who flood the relay from many accounts, reconnecting at will, against players who read as the
// game does: none of these may be cut off, nor lose a bet.
#include <atomic>
#include <deque>
#include <thread>

#include <fmt/core.h>

#include "common/reparto.hpp"
#include "common/room_lines.hpp"
#include "server/honest_game.hpp"
#include "server/member.hpp"

namespace server::test {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// What a game takes from its socket in a frame, at 30 frames a second.
constexpr std::size_t kFrameBytes = 32 * 1024;
constexpr auto kFrame = 33ms;

// Reads as games do, for so long. Returns how many of them the server closed meanwhile.
std::size_t readAsGames(const std::vector<Wire*>& readers, std::chrono::milliseconds time) {
    std::vector<bool> open(readers.size(), true);
    for (const auto end = SteadyClock::now() + time; SteadyClock::now() < end;
         std::this_thread::sleep_for(kFrame)) {
        for (std::size_t reader = 0; reader < readers.size(); ++reader) {
            if (open[reader]) open[reader] = readers[reader]->take(kFrameBytes);
        }
    }
    return static_cast<std::size_t>(std::ranges::count(open, false));
}

// Of the readers, those that were cut off or refused.
std::size_t cut(const std::vector<Wire*>& readers) {
    return static_cast<std::size_t>(
        std::ranges::count_if(readers, [](Wire* reader) { return !reader->served(); }));
}

// As much as an account may send at once, all of it for one reader.
std::string burst(const Member& victim) {
    std::string lines;
    for (int line = 0; line < 30; ++line)
        lines += fmt::format("TO\t{}\t{}\n", victim.chatId, std::string(1000, 'x'));
    return lines;
}

std::string greeting(const LocalServer& server, const Member& member, const std::string& ticket) {
    return fmt::format("HELLO\t{}\t{}\t{}\n", member.id, ticket, server.settings().connectKey);
}

std::deque<Member> gather(const LocalServer& server, std::size_t size) {
    std::deque<Member> crowd;
    while (crowd.size() < size)
        crowd.emplace_back(server.httpPort(), fmt::format("Intruso {}", crowd.size())).connect(server);
    return crowd;
}

Reply search(const Member& member, std::int64_t bet) {
    return member.call("versus/partidamanager.php", {{"idjugador", member.id},
                                                     {"jugadoridmultiplayer", member.chatId},
                                                     {"categoria", "100"},
                                                     {"apuesta", std::to_string(bet)}});
}

// One account takes a ticket, connects, sends all that it may, closes and starts again, for a second.
TEST(Flood, OfOneAccountThatReconnectsAtWillCutsNoReader) {
    const LocalServer server;
    Member beto(server.httpPort(), "Beto");
    const Member xavi(server.httpPort(), "Xavi");
    beto.connect(server);

    std::atomic<int> connections = 0;
    std::jthread attack([&] {
        std::vector<std::unique_ptr<Wire>>
            wires;  // Closed by the server, which would lose a burst reset by us.
        for (const auto end = SteadyClock::now() + 1s; SteadyClock::now() < end;) {
            const Reply ticket = ask(server.httpPort(), {.target = "/chat/ticket", .cookie = xavi.cookie});
            if (ticket.status != 200) continue;
            wires.push_back(std::make_unique<Wire>(server.chatPort()));
            wires.back()->send(greeting(server, xavi, ticket.json().at("ticket")) + burst(beto));
            ++connections;
        }
    });
    EXPECT_EQ(readAsGames({beto.chat.get()}, 1500ms), 0u) << connections << " connections";
    attack.join();
    EXPECT_TRUE(beto.chat->served()) << connections << " connections";
    EXPECT_EQ(search(beto, 0).status, 200);
}

struct Crowd : testing::TestWithParam<std::size_t> {};

TEST_P(Crowd, OfAccountsThatSendAllTheyMayAtOnceCutsNoReader) {
    const LocalServer server;
    Member beto(server.httpPort(), "Beto");
    beto.connect(server);
    auto crowd = gather(server, GetParam());

    std::jthread attack([&] {
        for (Member& intruder : crowd) intruder.chat->send(burst(beto));
    });
    EXPECT_EQ(readAsGames({beto.chat.get()}, 3s), 0u);
    attack.join();
    EXPECT_TRUE(beto.chat->served());
}

INSTANTIATE_TEST_SUITE_P(Flood, Crowd, testing::Values(10, 50, 200));

// Each share of the reader's queue is small here, so that the crowd's lines are surely dropped.
TEST(Flood, DuringAMatchMovesNoCoinsWhenTheServerDroppedLines) {
    LocalServer server({.unreadBytes = 4096});
    Member ana(server.httpPort(), "Ana");
    Member beto(server.httpPort(), "Beto");
    ana.connect(server);
    beto.connect(server);
    search(ana, 1000);
    const Json row = search(beto, 1000).json().at("data").at(0);
    const Layout match{
        .matchId = row.at("idpartida").dump(), .bet = 1000, .room = "sala-" + row.at("idpartida").dump()};
    beto.whisper(ana, dealText(beto, match));
    ana.whisper(beto, answerText(ana));
    beto.whisper(ana, startText(match.matchId));
    for (int second = 0; second < 6; ++second) {
        ana.whisper(beto, stillAliveText(ana, match.room));
        beto.whisper(ana, stillAliveText(beto, match.room));
    }
    auto crowd = gather(server, 50);

    std::jthread attack([&] {
        for (Member& intruder : crowd) intruder.chat->send(burst(beto));
    });
    // His phone looks away for a moment, well within what a reader may take nothing for, so that the crowd
    // surely fills its shares however slow the machine is.
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(readAsGames({beto.chat.get()}, 2s), 0u);
    attack.join();
    EXPECT_TRUE(beto.chat->served());
    const auto refused =
        std::ranges::count_if(crowd, [](Member& intruder) { return !intruder.chat->served(); });
    ASSERT_GT(refused, 0) << "all the crowd's lines reached Beto, so the server lost none";

    server.advance(6s);  // Beto's keep-alives, say, were lost in the crowd.
    const Reply claim = ana.call(
        "versus/updateresultado.php",
        {{"idjugador1", ana.id}, {"idjugador2", beto.id}, {"idpartida", match.matchId}, {"apuesta", "1000"}});
    EXPECT_EQ(claim.status, 409);
    EXPECT_THAT(claim.body, testing::HasSubstr("called off"));
    EXPECT_EQ(ana.balances()["coronas"], 1000);
    EXPECT_EQ(beto.balances()["coronas"], 1000);
}

// The earlier generation waits in the lobby; one account says all it may there, reconnects and says it again.
TEST(Flood, OfARoomCutsNoneOfItsListeners) {
    const LocalServer server;
    auto lobby = gather(server, 30);
    std::vector<Wire*> readers;
    for (Member& player : lobby) {
        player.chat->send(fmt::format("JOIN\t{}\n", common::kLobby));
        readers.push_back(player.chat.get());
    }
    for (Wire* reader : readers) reader->sync();
    const Member xavi(server.httpPort(), "Xavi");
    std::string says;
    for (int line = 0; line < 30; ++line) says += fmt::format("SAY\t{}\n", std::string(1000, 'x'));

    std::atomic<int> connections = 0;
    std::jthread attack([&] {
        std::vector<std::unique_ptr<Wire>> wires;
        for (const auto end = SteadyClock::now() + 2s; SteadyClock::now() < end;) {
            const Reply ticket = ask(server.httpPort(), {.target = "/chat/ticket", .cookie = xavi.cookie});
            if (ticket.status != 200) continue;
            wires.push_back(std::make_unique<Wire>(server.chatPort()));
            wires.back()->send(greeting(server, xavi, ticket.json().at("ticket")) +
                               fmt::format("JOIN\t{}\n", common::kLobby) + says);
            ++connections;
        }
    });
    EXPECT_EQ(readAsGames(readers, 3s), 0u) << connections << " connections";
    attack.join();
    EXPECT_EQ(cut(readers), 0u);
}

// The earliest generation's room service tells each subscriber of a room all its properties at each change.
// Several accounts in one room change them as fast as they may.
TEST(Flood, OfRoomNewsCutsNoSubscriber) {
    const LocalServer server;
    using common::RoomCall;
    const auto call = [](const common::RoomRequest& request) { return common::formatRoomRequest(request); };
    const auto connect = [&](const std::string& user) {
        return call({.call = RoomCall::Connect, .keys = server.settings().roomKeys, .user = user});
    };
    const common::Room room{.id = "1"};
    const Member beto(server.httpPort(), "Beto");
    const auto betoRooms = beto.open(server, "ROOMS");
    betoRooms->send(
        connect("beto") +
        call({.call = RoomCall::Create, .room = {.name = "sala", .owner = "beto", .maxUsers = 16}}) +
        call({.call = RoomCall::Join, .room = room}) + call({.call = RoomCall::Subscribe, .room = room}));
    ASSERT_THAT(betoRooms->sync(), testing::Each(testing::StartsWith("ROOMREPLY\t0\t")));

    std::deque<Member> crowd;
    std::vector<std::unique_ptr<Wire>> intruders;
    for (int intruder = 0; intruder < 15; ++intruder) {
        const std::string name = fmt::format("intruso {}", intruder);
        intruders.push_back(crowd.emplace_back(server.httpPort(), name).open(server, "ROOMS"));
        intruders.back()->send(connect(name) + call({.call = RoomCall::Join, .room = room}));
        intruders.back()->sync();
    }
    std::string updates;
    for (int update = 0; update < 300; ++update) {
        updates += call({.call = RoomCall::UpdateProperties,
                         .room = room,
                         .additions = {{std::to_string(update % 16), std::string(500, 'x')}}});
    }

    std::jthread attack([&] {
        for (const auto& intruder : intruders) intruder->send(updates);
    });
    EXPECT_EQ(readAsGames({betoRooms.get()}, 2s), 0u);
    attack.join();
    EXPECT_TRUE(betoRooms->served());
}

}  // namespace
}  // namespace server::test
