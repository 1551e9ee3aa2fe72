/*
 * Checks what the server keeps of a player's uploaded record and when it grants the periodic
 * reward. Uploads and claims go over HTTP alone, so no one connects to the chat here. A login with
 * an empty record serves to read the stored copy back, and moving the server's clock replaces
 * waiting.
 */
#include "server/member.hpp"

namespace server::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

using Records = ThreePlayers;
using Rewards = ThreePlayers;

TEST_F(Records, ALoginOffersTheCloudCopyUntilThePlayerOverwritesIt) {
    EXPECT_NE(ana.upload("login.php", R"({"xp":10})").json()["proceso"], "en espera");
    // Separates the two uploads in time, so the date in the offer can be recognised as that of the
    // stored copy and not of this login.
    server.advance(1h);

    const Json offer = ana.upload("login.php", R"({"xp":20})", {{"sobreescribe", "no"}}).json();
    EXPECT_EQ(offer["proceso"], "en espera");
    EXPECT_EQ(offer["data"][0]["file"], R"({"xp":10})");
    EXPECT_EQ(offer["data"][0]["fecha"], "2025-03-10 12:00:00");

    ana.upload("login.php", R"({"xp":20})", {{"sobreescribe", "si"}});
    EXPECT_EQ(ana.upload("login.php", "{}").json()["data"][0]["file"], R"({"xp":20})");
}

TEST_F(Records, AnUploadNeverReachesTheLedger) {
    const Json before = ana.balances();
    // These names match fields of the balance, both in the record and in the query, and still must
    // not alter it.
    const std::string rich = R"({"coronas":999999,"ganados":50})";
    EXPECT_EQ(ana.upload("update.php", rich, {{"ganados", "50"}, {"perdidos", "3"}}).status, 200);
    EXPECT_EQ(ana.balances(), before);
    EXPECT_EQ(before["coronas"], 1000);
}

TEST_F(Records, AProfileShowsThreeFieldsOfTheRecordAndNoEmail) {
    ana.upload("update.php", R"({"xp":3500,"nivel":2,"palabrasvistas":9,"email":"ana@example.org"})",
               {{"email", "ana@example.org"}});
    const Reply profile = beto.call("versus/getperfilporid.php", {{"id", "1"}, {"desde", beto.id}});
    EXPECT_THAT(profile.body, Not(HasSubstr("example.org")));
    // The file is JSON text inside a JSON string and needs a second parse. Comparing the whole
    // object also proves that no fourth field came along.
    EXPECT_EQ(Json::parse(profile.json()["data"][0]["file"].get<std::string>()),
              (Json{{"xp", 3500}, {"nivel", 2}, {"palabrasvistas", 9}}));
    // The last id has thirty digits and fits no 64-bit integer; it is treated like an unknown
    // player and not as an error.
    for (const char* nobody : {"99", "0", "123456789012345678901234567890"}) {
        EXPECT_EQ(beto.call("versus/getperfilporid.php", {{"id", nobody}, {"desde", beto.id}}).body,
                  R"({"data":[]})");
    }
}

TEST_F(Records, ABadUploadChangesNothing) {
    ana.upload("update.php", R"({"xp":10})");
    const std::string deep = R"({"a":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}";
    // The explicit length of 4 keeps the zero byte and the byte after it; without it the string
    // would end at "{}" and be a valid record.
    const std::string hidden("{}\0\xFF", 4);
    for (const std::string& record :
         std::vector<std::string>{"", "[]", "{", R"({"xp":-1})", R"({"xp":1e300})", deep, hidden}) {
        EXPECT_EQ(ana.upload("update.php", record).status, 400) << record.substr(0, 20);
    }
    EXPECT_EQ(ana.upload("update.php", "{}", {{"pushtoken", "\xFF"}}).status, 400);
    EXPECT_EQ(ana.upload("update.php", "{}", {{"db", "otra"}}).status, 400);
    // The copy from before all the refused uploads is still the one on offer.
    EXPECT_EQ(ana.upload("login.php", "{}").json()["data"][0]["file"], R"({"xp":10})");
}

TEST_F(Rewards, ComeOnceAPeriodAndNoLargerThanOffered) {
    EXPECT_EQ(ana.claim(15'001).status, 400);
    EXPECT_EQ(ana.claim(-1).status, 400);
    EXPECT_EQ(ana.claim(15'000).status, 200);

    server.advance(24h - 10s);
    EXPECT_EQ(ana.claim(15'000).status, 409);
    // 24h - 10s + 9s is one second short of the day, and the claim is granted. The refused one in
    // between did not restart the period, and two payments make 1000 + 30,000.
    server.advance(9s);  // The popup offers the claim a second early.
    EXPECT_EQ(ana.claim(15'000).status, 200);
    EXPECT_EQ(ana.balances()["coronas"], 31'000);
}

TEST_F(Rewards, TheHappyHourHalvesThePeriodThatThePopupIsTold) {
    // The claim falls at three and a half days and the question at four, so exactly twelve hours
    // lie between them.
    server.advance(4 * 24h - 12h);
    ana.claim(1);
    server.advance(12h);

    const Json state = ana.call("/getreward.php", {{"idlogueo", ana.id}}).json();
    EXPECT_EQ(state["happyhour"], state["fecha"]["wday"]);
    // The time of the claim plus half of horas must equal the present, so the halved period has
    // just run out and the next claim succeeds.
    EXPECT_EQ(state["data"][0]["reward"].get<long>() + state["horas"].get<long>() / 2, state["fecha"]["0"]);
    EXPECT_EQ(ana.claim(1).status, 200);
}

}  // namespace
}  // namespace server::test
