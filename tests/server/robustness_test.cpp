#include <atomic>
#include <deque>
#include <fstream>
#include <thread>

#include <fmt/core.h>

#include "server/crowd.hpp"
#include "server/file_limit.hpp"
#include "server/honest_game.hpp"
#include "server/member.hpp"
#include "server/sandbox/server_process.hpp"

namespace server::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(BadRequests, GetAJsonErrorOfTheirOwn) {
    const LocalServer server;
    const std::string last = " HTTP/1.1\r\nConnection: close\r\n";
    const std::pair<std::string, int> cases[] = {
        {"\x16\x03\x01 nonsense\r\n\r\n", 400},
        {"POST /auth/login" + last + "Content-Length: -1\r\n\r\n", 400},
        {"GET /vuzezezuruza/../settings.toml" + last + "\r\n", 404},
        {"GET /graph/" + last + "\r\n", 404},
        {"GET /graph/v" + last + "\r\n", 404},
        {"DELETE /auth/login" + last + "\r\n", 405},
        {"PUT /vuzezezuruza/php/update.php" + last + "Content-Length: 1000000\r\n\r\n" +
             std::string(1'000'000, 'x'),
         413},
        {"GET /" + std::string(20'000, 'x') + last + "\r\n", 431},
        {"POST /auth/login" + last + "Transfer-Encoding: chunked\r\n\r\n1;" + std::string(40'000, 'x'), 431},
    };
    for (const auto& [request, status] : cases) {
        const Reply reply = askRaw(server.httpPort(), request);
        EXPECT_EQ(reply.status, status) << request.substr(0, 40);
        EXPECT_TRUE(reply.json().contains("error"));
    }
}

TEST(Connections, ServeRequestsThatArriveTogether) {
    const LocalServer server;
    const Reply replies = askRaw(server.httpPort(),
                                 "POST /auth/login HTTP/1.1\r\nContent-Length: 20\r\n\r\nname=Ana&password=no"
                                 "GET /vorta/fecha.php HTTP/1.1\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(replies.status, 401);
    EXPECT_THAT(replies.body, HasSubstr("200 OK"));
}

TEST(Connections, ThatStaySilentOrStopHalfwayAreClosed) {
    const LocalServer server({.requestTime = 50ms, .greetingTime = 50ms, .heartbeat = 10ms});
    for (const std::uint16_t port : {server.httpPort(), server.chatPort()}) {
        for (const std::string_view start : {"", "GET /vorta"}) {
            Wire wire(port);
            wire.send(start);
            EXPECT_NO_THROW(wire.readUntilClosed());
        }
    }
}

TEST(Connections, OfAPlayerWhoFallsSilentAreClosed) {
    const LocalServer server({.silenceTime = 50ms, .heartbeat = 10ms});
    Member ana(server.httpPort(), "Ana");
    ana.connect(server);
    EXPECT_THAT(ana.chat->readUntilClosed(), HasSubstr("silent"));
}

// A crowd that never greets holds only half of the chat port, so players fill the rest.
TEST(Connections, LeaveFilesToTheWebPortAndTheDatabaseWhenTheChatIsFull) {
    const FileLimit lowered(openFiles() + 200);
    const LocalServer server({.webShare = 16});
    const SilentCrowd crowd(server.chatPort(), 400);
    std::deque<Member> players;
    for (bool welcomed = true; welcomed;) {
        ASSERT_LT(players.size(), 400u) << "the chat port never filled";
        Member& player = players.emplace_back(server.httpPort(), fmt::format("Jugador {}", players.size()));
        player.chat = std::make_unique<Wire>(server.chatPort());
        player.chat->send(
            fmt::format("HELLO\t{}\t{}\t{}\n", player.id, player.ticket(), server.settings().connectKey));
        welcomed = player.chat->readLine().has_value();  // Turned away at once, without a word, when full.
    }
    EXPECT_GT(players.size(), 50u);

    EXPECT_EQ(ask(server.httpPort(), {.method = "GET", .target = "/vorta/fecha.php"}).status, 200);
    Member ana(server.httpPort(), "Ana");
    EXPECT_EQ(ana.claim(100).status, 200);
}

// Connections that have not greeted may hold only half of the chat port's share, so that a crowd without
// an account keeps no player out, nor makes one who leaves his match look cut off by the server.
TEST(Connections, ACrowdThatNeverGreetsKeepsNoPlayerOutNorExcusesOneWhoLeaves) {
    const FileLimit lowered(openFiles() + 200);
    const LocalServer server({.webShare = 16});
    const SilentCrowd crowd(server.chatPort(), 400);
    Member ana(server.httpPort(), "Ana");
    Member beto(server.httpPort(), "Beto");
    ana.connect(server);
    beto.connect(server);
    ASSERT_TRUE(ana.chat->served() && beto.chat->served());

    const Layout friendly{};
    ana.whisper(beto, invitationText(ana, friendly));
    beto.whisper(ana, startText(friendly.matchId));
    for (int answer = 0; answer < 6; ++answer) beto.whisper(ana, stillAliveText(beto, friendly.room));
    beto.chat.reset();
    const auto claim = [&] {
        return ana.call("versus/updateresultado.php", {{"idjugador1", ana.id},
                                                       {"idjugador2", beto.id},
                                                       {"idpartida", friendly.matchId},
                                                       {"apuesta", "100"}});
    };
    Reply reply = claim();
    // Until the relay has seen him go.
    for (int tries = 0; tries < 100 && reply.body.find("not been played") != std::string::npos; ++tries) {
        std::this_thread::sleep_for(50ms);
        reply = claim();
    }
    EXPECT_EQ(reply.status, 200) << reply.body;
}

TEST(StartUp, TellsWhatItCannotUse) {
    const LocalServer running;
    const TemporaryFolder folder;
    const auto failsWith = [](const std::string& reason) {
        return ThrowsMessage<std::runtime_error>(HasSubstr(reason));
    };

    const Config busy{.dataDir = folder.path(), .httpPort = 0, .chatPort = running.chatPort()};
    EXPECT_THAT([&] { Server{busy}; }, failsWith("cannot listen on " + running.chatAddress()));

    std::ofstream(folder.path() / "file") << "[chat\n";
    const Config unusable{.dataDir = folder.path() / "file", .httpPort = 0, .chatPort = 0};
    EXPECT_THAT([&] { Server{unusable}; }, failsWith("cannot use the data folder"));
    EXPECT_THAT([&] { loadSettings(folder.path() / "file"); }, failsWith("cannot read the settings"));
}

TEST(Crash, LosesNothingThatWasAcknowledged) {
    constexpr int kWritesBeforeCrash = 40;
    const TemporaryFolder folder;
    ServerProcess crashing(folder.path());
    Member ana(crashing.httpPort(), "Ana");
    ASSERT_EQ(ana.claim(15'000).status, 200);

    std::atomic<int> acknowledged = 0;
    std::atomic<bool> writing = true;
    std::thread writer([&] {
        while (ana.upload("update.php", fmt::format(R"({{"xp":{}}})", acknowledged + 1)).status == 200)
            ++acknowledged;
        writing = false;
    });
    while (writing && acknowledged < kWritesBeforeCrash) std::this_thread::sleep_for(1ms);
    crashing.kill();
    writer.join();
    ASSERT_GE(acknowledged, kWritesBeforeCrash);

    const ServerProcess revived(folder.path());
    ana.port = revived.httpPort();
    const Json row = ana.upload("login.php", "{}").json()["data"][0];
    EXPECT_GE(Json::parse(row["file"].get<std::string>())["xp"], acknowledged.load());
    EXPECT_EQ(row["coronas"], 16'000);
}

}  // namespace
}  // namespace server::test
