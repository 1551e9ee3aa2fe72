#include "server/honest_game.hpp"
#include "server/member.hpp"
#include "server/sandbox/temporary_folder.hpp"
#include "server/store/store.hpp"

namespace server::test {
namespace {

using namespace std::chrono_literals;

struct TopUp : testing::Test {
    PlayerId create(const std::string& name) {
        PlayerId player{};
        store.transact([&] { player = store.accounts().create(name, "hash", now).value(); });
        return player;
    }
    bool settle(std::int64_t bet) {
        bool toppedUp = false;
        store.transact([&] { toppedUp = store.ledger().settle(winner, loser, bet, now).loserToppedUp; });
        return toppedUp;
    }
    std::int64_t coins(PlayerId player) { return store.players().get(player).coins; }

    TemporaryFolder folder;
    Store store{folder.path()};
    Time now = LocalServer::kDefaultStart;
    PlayerId winner = create("Ana");
    PlayerId loser = create("Beto");
};

TEST_F(TopUp, ALoserIsToppedUpOnceADay) {
    EXPECT_TRUE(settle(1000));
    EXPECT_EQ(coins(loser), 100);

    now += 11h;  // 23:00
    EXPECT_FALSE(settle(100));
    EXPECT_FALSE(settle(100));
    EXPECT_EQ(coins(loser), 0);
    EXPECT_EQ(coins(winner), 2100);

    now += 1h;  // the next day
    EXPECT_TRUE(settle(100));
    EXPECT_EQ(coins(loser), 100);
    EXPECT_EQ(coins(winner), 2100);
}

TEST_F(TopUp, AnyLoserWhoKeepsAHundredNeedsNone) {
    EXPECT_FALSE(settle(900));
    EXPECT_TRUE(settle(50));
    EXPECT_EQ(coins(loser), 100);
}

// Two accounts that play each other again and again, the one losing every match on purpose.
TEST(TopUpByResults, FeedsNoFarm) {
    LocalServer server;
    Member ana{server.httpPort(), "Ana"};
    Member beto{server.httpPort(), "Beto"};
    ana.connect(server);
    beto.connect(server);
    std::vector<int> told;
    for (const std::int64_t bet : {1000, 100, 100, 100}) {
        const Layout layout{.bet = bet};
        ana.whisper(beto, invitationText(ana, layout));
        beto.whisper(ana, startText(layout.matchId));
        ana.whisper(beto, finalText(layout.room));
        const Reply reply = ana.call("versus/updateresultado.php", {{"idjugador1", ana.id},
                                                                    {"idjugador2", beto.id},
                                                                    {"idpartida", layout.matchId},
                                                                    {"apuesta", std::to_string(bet)}});
        told.push_back(reply.json().value("afectados", -1));
    }
    EXPECT_THAT(told, testing::ElementsAre(1, 0, 0, 0));
    EXPECT_EQ(ana.balances()["coronas"], 2100);
    EXPECT_EQ(beto.balances()["coronas"], 0);
}

}  // namespace
}  // namespace server::test
