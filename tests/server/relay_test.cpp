/*
 * Talks to the chat relay line by line and checks who hears what, who is refused and when a
 * connection ends. Tickets from the HTTP side open the connections; after that, sync marks the
 * point up to which the relay has handled a player's lines, so the lists it returns can be
 * compared exactly. The later tests push on the limits: the allowance of a sender, the queue of a
 * reader, the connections that have not greeted and the news of arrivals in a crowd. These build
 * their own servers with settings that leave one limit in play.
 */
#include <deque>
#include <thread>

#include <fmt/core.h>

#include "common/chat_line.hpp"
#include "server/chat/rooms.hpp"
#include "server/live/tickets.hpp"
#include "server/member.hpp"

namespace server::test {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct Relaying : ThreePlayers {
    // Opens a connection for a single greeting and closes it on return, so only the first line of
    // the reply matters.
    std::string greet(const std::string& name, const std::string& ticket, const std::string& key) {
        Wire wire(server.chatPort());
        wire.send(fmt::format("HELLO\t{}\t{}\t{}\n", name, ticket, key));
        return wire.readLine().value();
    }
    static std::string from(const std::string& verb, const Member& member, const std::string& rest) {
        return fmt::format("{}\t{}\t{}\t{}", verb, member.id, member.chatId, rest);
    }
};

TEST_F(Relaying, ATicketProvesOneNameOnceAndSoon) {
    const std::string key = server.settings().connectKey;
    const std::string ticket = ana.ticket();
    // A wrong key and a wrong name come first on purpose: neither may use up the ticket, which
    // must still open the door once on the third try.
    EXPECT_THAT(greet(ana.id, ticket, "wrong"), StartsWith("REFUSED"));
    EXPECT_THAT(greet(beto.id, ticket, key), StartsWith("REFUSED"));
    EXPECT_THAT(greet(ana.id, ticket, key), StartsWith("WELCOME"));
    EXPECT_THAT(greet(ana.id, ticket, key), StartsWith("REFUSED"));

    const std::string stale = ana.ticket();
    // Moving on by exactly the lifetime is enough, so the ticket is no longer good at the limit
    // itself.
    server.advance(Tickets::kLifetime);
    EXPECT_THAT(greet(ana.id, stale, key), StartsWith("REFUSED"));
    EXPECT_EQ(ask(server.httpPort(), {.target = "/chat/ticket"}).status, 401);
}

TEST_F(Relaying, APlayerGetsAFewTicketsAtOnceAndListensOnOneConnection) {
    // Takes one ticket fewer than the burst. Opening the connection below takes the last, so the
    // next request gets 429, while Beto's own allowance is untouched.
    for (int ticket = 1; ticket < static_cast<int>(Tickets::kAllowance.burst); ++ticket) ana.ticket();
    const auto device = ana.open(server, "LISTEN");
    EXPECT_EQ(ask(server.httpPort(), {.target = "/chat/ticket", .cookie = ana.cookie}).status, 429);
    EXPECT_EQ(ask(server.httpPort(), {.target = "/chat/ticket", .cookie = beto.cookie}).status, 200);

    const auto newer = beto.open(server, "LISTEN");
    const auto newest = beto.open(server, "LISTEN");
    // The older listener is closed without any message, unlike a replaced game connection, which
    // reads REFUSED. The newer one hears no player counts.
    EXPECT_EQ(newer->readUntilClosed(), "");
    EXPECT_EQ(newest->sync(), std::vector<std::string>{});
}

TEST_F(Relaying, AWhisperReachesOnlyItsRecipientWhoMayBeOneself) {
    connectAll();
    // The line to an unknown recipient is dropped without a reply, and the one after it still gets
    // through, so a wrong name does not end the connection.
    ana.chat->send(fmt::format("TO\t{}\tuno\nTO\tnadie\tdos\nTO\t{}\ttres\n", beto.chatId, ana.chatId));
    EXPECT_THAT(ana.chat->sync(), ElementsAre(from("FROM", ana, "tres")));
    EXPECT_THAT(beto.chat->sync(), ElementsAre(from("FROM", ana, "uno")));
    EXPECT_THAT(cleo.chat->sync(), IsEmpty());
}

TEST_F(Relaying, ARoomReportsJoinsMessagesAndLeaves) {
    connectAll();
    ana.chat->send("JOIN\tsala\n");
    // Makes sure that Ana is in the room before Beto joins; otherwise she could miss his arrival.
    ana.chat->sync();
    beto.chat->send("JOIN\tsala\nSAY\thola\n");
    // One expectation serves both players, because a speaker hears his own arrival and his own
    // words as the others do.
    const auto arrival = ElementsAre(from("JOINED", beto, "sala"), StartsWith("CLIENTS\t2\t"),
                                     from("SAID", beto, "sala\thola"));
    EXPECT_THAT(beto.chat->sync(), arrival);
    EXPECT_THAT(ana.chat->sync(), arrival);
    EXPECT_THAT(cleo.chat->sync(), IsEmpty());

    beto.chat.reset();
    EXPECT_EQ(ana.chat->readLine(), from("LEFT", beto, "sala"));
}

TEST_F(Relaying, ASecondConnectionReplacesTheFirst) {
    connectAll();
    // Moved aside to keep the old socket open; connect would otherwise close it, and the refusal
    // could not be read.
    const auto first = std::move(ana.chat);
    ana.connect(server);
    EXPECT_THAT(first->readUntilClosed(), HasSubstr("REFUSED"));
    beto.whisper(ana, "hola");
    EXPECT_THAT(ana.chat->sync(), Contains(from("FROM", beto, "hola")));
}

TEST_F(Relaying, ABadLineEndsTheConnection) {
    const std::string start = "TO\t" + ana.chatId + "\t";
    // Leaves room for the newline: the text has one byte less than the limit and fills it exactly
    // once the line is ended. The first bad sample puts an x in that place instead.
    const std::string longest = start + std::string(common::kMaxChatLineBytes - start.size() - 1, 'x');
    ana.connect(server);
    ana.chat->send(longest + "\n");
    EXPECT_THAT(ana.chat->sync(), Contains(StartsWith("FROM")));

    const std::string honest =
        start + "]nombre[Ana María]pista[Árbol de Ñame\tsin [ ni ]]titulo[Allá//Voy!\n";
    ana.chat->send(honest);
    EXPECT_THAT(ana.chat->sync(), Contains(EndsWith("Allá//Voy!")));

    const std::string text = start + "hola";
    // The samples cover an overlong line, unknown or misused commands, a space in a room name,
    // control characters, and broken UTF-8: a stray byte, a cut-off sequence, an overlong form and
    // a surrogate.
    for (const std::string& bad : std::vector<std::string>{
             longest + "x", "BAILA\n", "JOIN\ta b\n", "WELCOME\tc1\n", text + "\x01\n", text + "\r\n",
             text + "\x7F\n", text + "\xC2\x85\n", text + "\xFF\n", text + "\xC3\n", text + "\xC0\xAF\n",
             text + "\xED\xA0\x80\n", std::string("HELLO\0\tx\ty\tz\n", 14)}) {
        ana.connect(server);
        ana.chat->send(bad);
        EXPECT_THAT(ana.chat->readUntilClosed(), HasSubstr("REFUSED")) << bad;
    }
}

TEST_F(Relaying, AFloodCutsOffItsSenderAndNotItsReader) {
    connectAll();
    std::string flood;
    for (int line = 0; line < 20'000; ++line)
        flood += fmt::format("TO\t{}\t{}\n", beto.chatId, std::string(900, 'x'));
    ana.chat->send(flood);
    EXPECT_THAT(ana.chat->readUntilClosed(), HasSubstr("REFUSED\ttoo many lines"));
    ana.connect(server);  // The allowance is the player's, not the connection's.
    // Cuts the first line out of the flood. One line alone is harmless, so its refusal shows that
    // the allowance did not come back with the new connection.
    ana.chat->send(flood.substr(0, flood.find('\n') + 1));
    EXPECT_THAT(ana.chat->readUntilClosed(), HasSubstr("REFUSED\ttoo many lines"));

    cleo.whisper(beto, "hola");
    EXPECT_THAT(beto.chat->sync(), Contains(from("FROM", cleo, "hola")));
}

TEST_F(Relaying, ALineToARoomCostsItsSenderOnceForEachListener) {
    connectAll();
    for (Member* member : {&ana, &beto, &cleo}) {
        // Cleo sits alone in sola and hears only herself, while Ana's words go to herself and
        // Beto. The same text thus costs Ana twice as much, which is enough to cut her off.
        member->chat->send(member == &cleo ? "JOIN\tsola\n" : "JOIN\tsala\n");
        member->chat->sync();
    }
    std::string says;  // 18 KB, or 36 KB for two listeners.
    for (int line = 0; line < 20; ++line) says += fmt::format("SAY\t{}\n", std::string(900, 'x'));
    ana.chat->send(says);
    cleo.chat->send(says);
    EXPECT_THAT(ana.chat->readUntilClosed(), HasSubstr("REFUSED\ttoo many lines"));
    EXPECT_EQ(cleo.chat->sync().size(), 20u);
}

// A deal, and three seconds of keep-alive and of a long word's tiles at once: more than a game sends.
TEST_F(Relaying, AMatchAtItsBusiestIsNotCutOff) {
    connectAll();
    const auto to = [](const Member& member, const std::string& text) {
        return fmt::format("TO\t{}\t{}\n", member.chatId, text);
    };
    std::string burst = to(beto, "]codigo[pasarmisdatos]pista[" + std::string(950, 'a'));
    for (int second = 0; second < 3; ++second) {
        burst += to(beto, "]codigo[alive]roompartida[12") + to(beto, "]codigo[stillalive]miid[c1]room[12");
        for (int tile = 0; tile < 30; ++tile) {
            const std::string move = "]accion[actualiza]razon[encontro]updating[true]roompartida[12";
            burst += to(beto, move) + to(ana, move);
        }
    }
    ana.chat->send(burst);
    // Ana gets 3 x 30 = 90 tiles. Beto gets the deal and 3 x (2 + 30) lines, 97 in all, so nothing
    // was lost on the way.
    EXPECT_EQ(ana.chat->sync().size(), 90u);
    EXPECT_EQ(beto.chat->sync().size(), 97u);
}

// The flood of one sender fills only his own share of a reader's queue: he is refused, and the reader reads
// on. Only a reader who takes nothing for long is dropped.
TEST(SlowReader, LosesTheLinesOfWhoeverFillsHisShareAndIsDroppedOnlyOnceHeTakesNothing) {
    // Lifts the limits on the sender, so that only the reader's queue can stop the flood.
    const Allowance unbounded{.perSecond = 1e9, .burst = 1e9};
    const auto flood = [](Member& from, const Member& to, int lines) {
        const std::string line = fmt::format("TO\t{}\t{}\n", to.chatId, std::string(1000, 'x'));
        for (int sent = 0; sent < lines; ++sent) from.chat->send(line);
    };
    {
        const LocalServer server({.lines = unbounded, .bytes = unbounded});
        Member ana(server.httpPort(), "Ana");
        Member beto(server.httpPort(), "Beto");
        ana.connect(server);
        beto.connect(server);
        // About 10 MB for a reader who takes nothing. Ana is told of the refusal but stays
        // connected, as her sync shows, and Beto keeps his connection.
        flood(ana, beto, 10'000);
        EXPECT_THAT(ana.chat->sync(), Contains("REFUSED\ttoo many lines for one reader"));
        EXPECT_TRUE(beto.chat->served());
    }
    // Here 2,000 lines, some 2 MB, stay far below the 64 MiB queue, so its size plays no part and
    // only the stall time can end Beto's connection.
    const LocalServer server({.heartbeat = 20ms,
                              .unreadBytes = 64 << 20,
                              .stallTime = 200ms,
                              .lines = unbounded,
                              .bytes = unbounded});
    Member ana(server.httpPort(), "Ana");
    Member beto(server.httpPort(), "Beto");
    ana.connect(server);
    beto.connect(server);
    flood(ana, beto, 2'000);
    ana.chat->sync();
    // Waits more than twice the stall time while Beto reads nothing; reading earlier would show
    // that he is alive.
    std::this_thread::sleep_for(500ms);
    EXPECT_NO_THROW(beto.chat->readUntilClosed());
    EXPECT_TRUE(ana.chat->served());
}

TEST(Strangers, AreDroppedOldestFirstSoThatAGameGetsIn) {
    const LocalServer server({.greetingTime = 1s, .strangers = 4});
    Member ana(server.httpPort(), "Ana");
    std::vector<std::unique_ptr<Wire>> crowd;
    for (int stranger = 0; stranger < 12; ++stranger)
        crowd.push_back(std::make_unique<Wire>(server.chatPort()));
    ana.connect(server);  // The thirteenth to arrive, who greets at once.
    for (std::size_t stranger = 0; stranger < crowd.size(); ++stranger) {
        // With Ana there are 13 arrivals for 4 places, so the first 13 - 4 = 9 are turned away.
        // The last three strangers stay until the one-second greeting time runs out.
        EXPECT_EQ(crowd[stranger]->readLine(),
                  stranger < 9 ? "REFUSED\tserver busy" : "REFUSED\tsilent for too long")
            << stranger;
    }
    EXPECT_THAT(ana.chat->sync(), ElementsAre(StartsWith("CLIENTS\t1")));
}

// Returns the crowd, connected one after another.
std::deque<Member> gatherCrowd(const LocalServer& server, std::size_t size) {
    std::deque<Member> crowd;
    // The size before each addition numbers the names, from Jugador 0 on, and each player connects
    // before the next is created.
    while (crowd.size() < size)
        crowd.emplace_back(server.httpPort(), fmt::format("Jugador {}", crowd.size())).connect(server);
    return crowd;
}

TEST(Crowd, DoesNotHearOfEveryArrival) {
    // An hour between heartbeats keeps their counts out of the test, which leaves only those sent
    // on arrival.
    const LocalServer server({.heartbeat = 1h});
    auto crowd = gatherCrowd(server, 2 * Rooms::kSmallCompany);
    // The first player hears of the arrivals up to kSmallCompany, his own included, and of none in
    // the second half. The last one still learns the full count of 32 when he arrives.
    EXPECT_EQ(crowd.front().chat->sync().size(), Rooms::kSmallCompany);
    EXPECT_THAT(crowd.back().chat->sync(), ElementsAre(StartsWith("CLIENTS\t32\t")));
}

TEST(Crowd, HearsTheCountOnItsHeartbeat) {
    const LocalServer server({.heartbeat = 20ms});
    // One player more than the small company, so the arrival of the last is not announced to the
    // first. He can learn of the 17 only from a heartbeat, and the loop below waits for that line.
    auto crowd = gatherCrowd(server, Rooms::kSmallCompany + 1);
    while (!crowd.front().chat->readLine().value().starts_with("CLIENTS\t17\t")) continue;
}

}  // namespace
}  // namespace server::test
