// The earliest generation's matchmaking and moves, and its room service, as a player who writes his own
// client would call them.
#include <fmt/core.h>

#include "common/room_lines.hpp"
#include "server/member.hpp"
#include "server/player_id.hpp"

namespace server::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The early scripts name a player by the bare number inside the login id; value() throws if the id
// cannot be parsed.
std::string number(const Member& member) {
    return std::to_string(playerNumber(parseLoginId(member.id).value()));
}

struct EarlyMatches : ThreePlayers {
    EarlyMatches() {
        // The order here is the order of the lists that heard() returns, so in the checks the
        // first place is Ana's, the second Beto's and the third Cleo's.
        for (Member* member : {&ana, &beto, &cleo}) devices.push_back(member->open(server, "LISTEN"));
    }

    // The cookie says who is logged in and the query says who the caller claims to be. They are
    // passed apart so that a test can let them disagree.
    Reply get(const std::string& script, const common::Query& query, const std::string& cookie) const {
        return ask(server.httpPort(), {.method = "GET",
                                       .target = fmt::format("/vuzezezuruza/php/versus/{}?{}", script,
                                                             common::formatQuery(query)),
                                       .cookie = cookie});
    }

    // The search as the game sends it; `changes` replaces or adds fields.
    Reply search(const Member& member, const common::Query& changes = {}) const {
        common::Query query{{"idjugador", number(member)},
                            {"tipo", "1"},
                            {"categoria", "1"},
                            {"solicitud", "buscapartida"},
                            {"jugadortoken", "t-" + number(member)},
                            {"palabra", "PALABRA"}};
        // A challenge, for instance, overwrites the type 1 with 2 in its place and has the other
        // player's number added at the end.
        for (const auto& [key, value] : changes) {
            const auto field = std::ranges::find(query, key, &common::Query::value_type::first);
            if (field == query.end())
                query.emplace_back(key, value);
            else
                field->second = value;
        }
        return get("partidamanager.php", query, member.cookie);
    }
    // Type 2 names one opponent. The request is either buscapartida, for a friend, or revancha,
    // for the last opponent, and both players have to send it before a match comes of it.
    Reply challenge(const Member& member, const Member& other, const std::string& request) const {
        return search(member, {{"tipo", "2"},
                               {"idjugador2", number(other)},
                               {"jugadortoken2", "t-" + number(other)},
                               {"solicitud", request}});
    }
    // A search that has to wait answers with existe set to false, and a match comes without that
    // field. A refusal counts as not found too, and its body is not looked at.
    static bool found(const Reply& reply) { return reply.status == 200 && !reply.json().contains("existe"); }

    // Without a match's number, the player leaves the lobby.
    Reply leave(const Member& member, const common::Query& match = {}) const {
        common::Query query{{"idjugador", number(member)}};
        query.insert(query.end(), match.begin(), match.end());
        return get("dejapartida.php", query, member.cookie);
    }
    // The first number is the one who turns down, the second the one who challenged.
    Reply decline(const Member& member, const Member& challenger) const {
        return get("rechazapartida.php", {{"idjugador", number(member)}, {"idjugador2", number(challenger)}},
                   member.cookie);
    }

    Reply move(const Member& member, const std::string& match, const std::string& type,
               const common::Query& changes = {}) const {
        common::Query query{{"idjugador", number(member)},
                            {"idpartida", match},
                            {"tipo", type},
                            {"letrasencontradas", "3"},
                            {"totalaencontrar", "7"}};
        // Unlike search, this adds fields without replacing those already there, so tests that
        // need other counts write out the whole query.
        query.insert(query.end(), changes.begin(), changes.end());
        return get("avisopartida.php", query, member.cookie);
    }

    // Ana waits and so begins; Beto finds her.
    std::string pair() {
        // Needs a clean start: nobody else waiting at random who could be paired, and no unread
        // lines on any device, because the check below compares everything heard. Beto learns of
        // the match from his reply, Ana from a push, and both name the same number.
        EXPECT_EQ(search(ana).json(), Json({{"existe", false}}));
        const Json match = search(beto).json();
        EXPECT_EQ(match.at("turno"), 2);
        EXPECT_EQ(match.at("nombre"), "Ana María");
        const std::string id = match.at("idpartida").dump();
        EXPECT_THAT(heard(), ElementsAre(ElementsAre("PUSH\ttipo=1&idpartida=" + id), IsEmpty(), IsEmpty()));
        return id;
    }

    // What each device, Ana's, Beto's and Cleo's, has been pushed since it was last asked.
    std::vector<std::vector<std::string>> heard() {
        // Asking takes the lines away, so tests also call this for its effect alone, to drop what
        // an earlier step caused before they check the next one.
        std::vector<std::vector<std::string>> lines;
        for (const auto& device : devices) lines.push_back(device->sync());
        return lines;
    }

    // Resetting an entry closes that player's connection; heard() must not be called afterwards,
    // since it uses all three.
    std::vector<std::unique_ptr<Wire>> devices;
};

// A refusal tells its status and reason.
void expectRefused(const Reply& reply, int status) {
    EXPECT_EQ(reply.status, status) << reply.body;
    const Json body = reply.json();
    // The order matters: looking up a key that a const Json does not have is undefined, so
    // contains has to come first.
    EXPECT_TRUE(body.is_object() && body.contains("error") && body["error"].is_string()) << reply.body;
}

TEST_F(EarlyMatches, ASearchIsTheCallersOwnAndARefusedOneLeavesNoTrace) {
    // Ana's search is the one that all the refused calls below must leave as it is.
    ASSERT_EQ(search(ana).json(), Json({{"existe", false}}));

    expectRefused(get("partidamanager.php", {{"idjugador", number(ana)}, {"tipo", "1"}}, ""), 401);
    // Cleo's cookie with Ana's number. Had it gone through, Ana's push token would now be
    // t-robado, which the check of the token at the end rules out.
    expectRefused(search(cleo, {{"idjugador", number(ana)}, {"jugadortoken", "t-robado"}}), 403);
    expectRefused(search(cleo, {{"idjugador", "0"}}), 400);
    // An empty token, one with a blank and one of 257 characters are refused alike.
    for (const std::string& token : {std::string(), std::string("con blanco"), std::string(257, 'a')})
        expectRefused(search(cleo, {{"jugadortoken", token}}), 400);
    // Written out because search would send a token; here the field is missing altogether.
    expectRefused(
        get("partidamanager.php",
            {{"idjugador", number(cleo)}, {"tipo", "1"}, {"categoria", "1"}, {"solicitud", "buscapartida"}},
            cleo.cookie),
        400);
    expectRefused(search(cleo, {{"tipo", "3"}}), 400);
    expectRefused(search(cleo, {{"categoria", "0"}}), 400);
    expectRefused(search(cleo, {{"idpartida", "1"}}), 404);
    expectRefused(challenge(ana, beto, "buscapartida"), 403);  // a stranger, with a token to keep
    EXPECT_THAT(heard(), ElementsAre(IsEmpty(), IsEmpty(), IsEmpty()));

    // Ana still waits, with her own token, and Cleo was never among the searchers.
    const Json match = search(beto).json();
    EXPECT_EQ(match.at("nombre"), "Ana María");
    EXPECT_EQ(match.at("pushtoken"), "t-" + number(ana));
    // Beto has taken Ana out of the queue, so Cleo finds nobody, not even a trace of her own
    // refused attempts.
    EXPECT_EQ(search(cleo).json(), Json({{"existe", false}}));
}

TEST_F(EarlyMatches, AtRandomPairOnlyThisGenerationsSearchersWhoDoNotBlockEachOther) {
    // Beto searches as today's game does: neither generation pairs with the other.
    EXPECT_EQ(search(ana).json(), Json({{"existe", false}}));
    beto.connect(server);
    // The answer below says that nobody was found although Ana is waiting, and Ana's next search
    // does not find Beto either, so the two queues are apart in both directions.
    const Reply today = beto.call("versus/partidamanager.php", {{"solicitud", "buscapartida"},
                                                                {"tipo", "1"},
                                                                {"jugadoridmultiplayer", beto.chatId},
                                                                {"idjugador", beto.id},
                                                                {"categoria", "100"},
                                                                {"palabra", "palabra"},
                                                                {"turno", "1"},
                                                                {"apuesta", "100"},
                                                                {"otracondicion", "nada"}});
    ASSERT_EQ(today.status, 200) << today.body;
    EXPECT_EQ(today.json().at("existe"), false);
    EXPECT_EQ(search(ana).json(), Json({{"existe", false}}));

    // Cleo, whom Ana blocks, waits beside her and is not paired with her.
    ana.block(cleo);
    EXPECT_EQ(search(cleo).json(), Json({{"existe", false}}));
    // This also puts Ana behind Cleo in the queue, though she had searched first, and that is why
    // Beto meets Cleo below.
    EXPECT_EQ(search(ana).json(), Json({{"existe", false}})) << "searching again replaces the search";
    heard();

    // Beto, in the earliest generation now, finds whoever waited longest: Cleo.
    const Json match = search(beto).json();
    EXPECT_EQ(match.at("nombre"), "Cleo");
    EXPECT_EQ(match.at("turno"), 2);
    EXPECT_NE(match.at("palabra"), "") << "the word is the server's";
    // Cleo reads the match by its number and must get the word that Beto got, since both play the
    // same one.
    EXPECT_EQ(search(cleo, {{"idpartida", match.at("idpartida").dump()}}).json().at("palabra"),
              match.at("palabra"));
    EXPECT_THAT(heard(), ElementsAre(IsEmpty(), IsEmpty(), ElementsAre(StartsWith("PUSH\ttipo=1&"))));

    // A search lapses after five minutes.
    server.advance(301s);
    EXPECT_EQ(search(cleo).json(), Json({{"existe", false}}));
}

TEST_F(EarlyMatches, AFriendOrTheLastOpponentIsChallengedOnlyWhenHeAsksForTheCallerToo) {
    // Strangers are refused for either kind of request; challenging oneself is malformed, and a
    // player who does not exist is not found.
    expectRefused(challenge(ana, beto, "buscapartida"), 403);
    expectRefused(challenge(ana, beto, "revancha"), 403);
    expectRefused(challenge(ana, ana, "buscapartida"), 400);
    expectRefused(search(ana, {{"tipo", "2"}, {"idjugador2", "987654"}}), 404);
    ana.befriend(beto);
    // If the refused challenge had been kept, this one would have met it. Now it is Beto who waits
    // for Ana, and her next challenge completes the match.
    EXPECT_FALSE(found(challenge(beto, ana, "buscapartida"))) << "Ana's refused challenge left nothing";
    EXPECT_TRUE(found(challenge(ana, beto, "buscapartida")));
    EXPECT_FALSE(found(search(cleo))) << "a challenge is not a search at random";

    // Beto's last opponent is Ana; Cleo is nobody's.
    expectRefused(challenge(cleo, beto, "revancha"), 403);
    expectRefused(challenge(beto, cleo, "revancha"), 403);
    // The match just made turns the two into last opponents. The first to ask for a rematch waits,
    // and the second gets it.
    EXPECT_FALSE(found(challenge(beto, ana, "revancha")));
    const Reply rematch = challenge(ana, beto, "revancha");
    ASSERT_TRUE(found(rematch));
    EXPECT_EQ(rematch.json().at("nombre"), "Beto");

    // One block is enough to refuse both directions and both kinds of request, although the two
    // are friends and have just played.
    ana.block(beto);
    expectRefused(challenge(beto, ana, "revancha"), 403);
    expectRefused(challenge(ana, beto, "buscapartida"), 403);
}

TEST_F(EarlyMatches, AMoveReachesOnlyTheOpponentAndOnlyInItsTurn) {
    const std::string id = pair();

    // Out of turn, not a player of the match and no such match all give 409, so the reply does not
    // tell a stranger which matches exist.
    expectRefused(move(beto, id, "10"), 409);  // Ana begins
    expectRefused(move(cleo, id, "20"), 409);
    expectRefused(move(ana, "999", "10"), 409);
    expectRefused(
        get("avisopartida.php", {{"idjugador", number(ana)}, {"idpartida", id}, {"tipo", "10"}}, ""), 401);
    // Cleo's cookie with Ana's number: the login is checked against the player named, so this is
    // 403 and not a matter of turns.
    expectRefused(get("avisopartida.php",
                      {{"idjugador", number(ana)},
                       {"idpartida", id},
                       {"tipo", "20"},
                       {"letrasencontradas", "3"},
                       {"totalaencontrar", "7"}},
                      cleo.cookie),
                  403);
    // A player moves with 2, 10 or 20. Types 1 and 3 are lines that the server itself pushes, for
    // a match and for a challenge, so a player may not send them; text after the digits is refused
    // too.
    for (const std::string type : {"1", "0", "3", "21", "-2", "", "10abc"})
        expectRefused(move(ana, id, type), 400);
    // More letters found than there are, a negative count, a word without letters and a total of
    // 61 are all refused, even from the player whose turn it is.
    for (const auto& [found, total] : {std::pair{"8", "7"}, {"-1", "7"}, {"0", "0"}, {"1", "61"}})
        expectRefused(get("avisopartida.php",
                          {{"idjugador", number(ana)},
                           {"idpartida", id},
                           {"tipo", "10"},
                           {"letrasencontradas", found},
                           {"totalaencontrar", total}},
                          ana.cookie),
                      400);
    // None of the refused moves reached the opponent, and the accepted move that follows shows
    // that they did not use up Ana's turn either.
    EXPECT_THAT(heard(), ElementsAre(IsEmpty(), IsEmpty(), IsEmpty()));

    // A letter found keeps the turn, a miss passes it.
    EXPECT_EQ(move(ana, id, "10").status, 200);
    // The count goes out twice in this query, yet the line that Beto gets carries it once.
    EXPECT_EQ(move(ana, id, "2", {{"letrasencontradas", "3"}}).status, 200);
    const std::string tail = "&idpartida=" + id + "&letrasencontradas=3&totalaencontrar=7";
    EXPECT_THAT(heard(), ElementsAre(IsEmpty(), ElementsAre("PUSH\ttipo=10" + tail, "PUSH\ttipo=2" + tail),
                                     IsEmpty()));
    // The type 2 before it was a miss, so the turn is Beto's now.
    expectRefused(move(ana, id, "10"), 409);

    // The winning tile ends the match for both.
    EXPECT_EQ(move(beto, id, "20").status, 200);
    EXPECT_THAT(heard(), ElementsAre(ElementsAre("PUSH\ttipo=20" + tail), IsEmpty(), IsEmpty()));
    // Once the match has been won, every type is refused to both players, whoever would have been
    // next.
    for (const Member* player : {&ana, &beto})
        for (const std::string type : {"2", "10", "20"}) expectRefused(move(*player, id, type), 409);
    EXPECT_THAT(heard(), ElementsAre(IsEmpty(), IsEmpty(), IsEmpty()));

    // Either can still read the match by its number; nobody else can.
    EXPECT_EQ(search(ana, {{"idpartida", id}}).json().at("nombre"), "Beto");
    expectRefused(search(cleo, {{"idpartida", id}}), 404);
}

// A player who takes another match has left the one before, which ends for both.
TEST_F(EarlyMatches, AMatchThatOneHasLeftForAnotherIsOver) {
    const std::string left = pair();
    // The miss gives Beto the turn, so the refusals below come from the match being over and not
    // from the order of play.
    ASSERT_EQ(move(ana, left, "2").status, 200);  // Beto's turn
    heard();
    // Searching is enough to leave the match; Ana does not have to say so, nor to find a new
    // opponent first.
    EXPECT_EQ(search(ana).json(), Json({{"existe", false}}));
    const Json next = search(cleo).json();
    ASSERT_EQ(next.at("nombre"), "Ana María");
    heard();

    for (const std::string type : {"10", "2", "20"}) expectRefused(move(beto, left, type), 409);
    EXPECT_THAT(heard(), ElementsAre(IsEmpty(), IsEmpty(), IsEmpty()));
    // Ana was the one waiting, so she begins the new match as well, and her move goes to Cleo and
    // no longer to Beto.
    EXPECT_EQ(move(ana, next.at("idpartida").dump(), "10").status, 200);
    EXPECT_THAT(heard(), ElementsAre(IsEmpty(), IsEmpty(), ElementsAre(StartsWith("PUSH\ttipo=10&"))));
    EXPECT_EQ(search(beto, {{"idpartida", left}}).json().at("nombre"), "Ana María") << "it can still be read";
}

// A pushed line's payload, field by field.
common::Query pushed(const std::string& line) {
    EXPECT_THAT(line, StartsWith("PUSH\t"));
    // Without a tab, find returns npos, and adding one wraps to 0, so the whole line would be
    // parsed; the check above has reported it by then.
    return common::parseQuery(line.substr(line.find('\t') + 1));
}

TEST_F(EarlyMatches, AMatchIsOverForBothOnceOneLeavesItSearchesAgainOrStopsListening) {
    const std::string first = pair();
    // Leaving follows the rules of moving: 409 for a match that is not the caller's or does not
    // exist, 403 for speaking in another's name.
    expectRefused(leave(cleo, {{"idpartida", first}}), 409);
    expectRefused(leave(ana, {{"idpartida", "999"}}), 409);
    expectRefused(get("dejapartida.php", {{"idjugador", number(beto)}, {"idpartida", first}}, cleo.cookie),
                  403);
    EXPECT_EQ(leave(cleo).status, 200) << "a stranger who leaves the lobby ends no match of others";
    EXPECT_THAT(heard(), ElementsAre(IsEmpty(), IsEmpty(), IsEmpty()));
    // Proves that the match survived the refused calls, and as a letter found it keeps the turn
    // with Ana.
    ASSERT_EQ(move(ana, first, "10").status, 200);
    heard();

    // Beto's back key, in Ana's turn: she is told, and nobody moves in it again.
    const std::string left = "PUSH\ttipo=30&idpartida=";
    EXPECT_EQ(leave(beto, {{"idpartida", first}}).status, 200);
    EXPECT_THAT(heard(), ElementsAre(ElementsAre(left + first), IsEmpty(), IsEmpty()));
    // The match is over for both, so neither can leave it a second time.
    expectRefused(leave(beto, {{"idpartida", first}}), 409);
    expectRefused(leave(ana, {{"idpartida", first}}), 409);
    expectRefused(move(ana, first, "10"), 409);

    // Searching again means leaving the match that was on; leaving the lobby takes the search back.
    const std::string second = pair();
    // Beto is not paired with Ana again, because she has been told that the match is over but is
    // not searching herself.
    EXPECT_EQ(search(beto).json(), Json({{"existe", false}}));
    EXPECT_THAT(heard(), ElementsAre(ElementsAre(left + second), IsEmpty(), IsEmpty()));
    EXPECT_EQ(leave(beto).status, 200);
    // Leaving the lobby with nothing to take back still succeeds. That the first call did remove
    // the search shows in the next pair(), where Ana must find nobody waiting.
    EXPECT_EQ(leave(beto).status, 200);
    EXPECT_THAT(heard(), ElementsAre(IsEmpty(), IsEmpty(), IsEmpty()));

    // A game that hears nothing more is gone, once the last of its player's devices has closed.
    const std::string third = pair();
    // Opened before the first device closes, so that Ana is at no moment without one.
    auto another = ana.open(server, "LISTEN");
    devices[0].reset();
    // From here on each device is asked by itself, since Ana's entry in the list is empty.
    EXPECT_THAT(devices[1]->sync(), IsEmpty());
    EXPECT_EQ(move(ana, third, "10").status, 200) << "Ana still listens on another device";
    EXPECT_THAT(devices[1]->sync(), ElementsAre(StartsWith("PUSH\ttipo=10&")));
    another.reset();
    // No call brings this line: the server sends it by itself once Ana's last connection has
    // closed.
    EXPECT_EQ(devices[1]->readLine(), left + third);
    expectRefused(move(ana, third, "10"), 409);
    EXPECT_THAT(devices[2]->sync(), IsEmpty());
}

TEST_F(EarlyMatches, AFriendIsToldOfAChallengeAndTakesItOrTurnsItDown) {
    ana.befriend(beto);
    heard();  // of the friendship
    // Beto is not waiting for Ana, so the challenge finds no match, but it reaches his device as
    // exactly one line.
    ASSERT_FALSE(found(challenge(ana, beto, "buscapartida")));
    auto lines = heard();
    ASSERT_THAT(lines, ElementsAre(IsEmpty(), testing::SizeIs(1), IsEmpty()));
    // The order of the fields is checked as well. The line carries what Beto needs for an answer:
    // Ana's number, her push token, her name and her login id.
    EXPECT_THAT(pushed(lines[1][0]),
                ElementsAre(std::pair{"tipo", "3"}, std::pair{"idjugador", number(ana)},
                            std::pair{"pushtoken", "t-" + number(ana)}, std::pair{"nombre", "Ana María"},
                            std::pair{"idlogueo", ana.id}));

    // Beto takes it by challenging her back, which tells her of the match and him of nothing more.
    const Reply taken = challenge(beto, ana, "buscapartida");
    ASSERT_TRUE(found(taken));
    EXPECT_THAT(heard(),
                ElementsAre(ElementsAre("PUSH\ttipo=1&idpartida=" + taken.json().at("idpartida").dump()),
                            IsEmpty(), IsEmpty()));
    // The winning tile ends the match, which leaves the two as last opponents, so that a rematch
    // may be asked for below.
    ASSERT_EQ(move(ana, taken.json().at("idpartida").dump(), "20").status, 200);
    heard();
    EXPECT_FALSE(found(challenge(ana, beto, "revancha")));
    EXPECT_THAT(heard(), ElementsAre(IsEmpty(), IsEmpty(), IsEmpty())) << "a rematch is asked on both sides";

    // Turned down, she stops waiting and is told who would not play.
    server.advance(11s);
    ASSERT_FALSE(found(challenge(ana, beto, "buscapartida")));
    ASSERT_THAT(heard()[1], testing::SizeIs(1));
    EXPECT_EQ(decline(beto, ana).status, 200);
    const std::string turnedDown = "PUSH\ttipo=4&idjugador=";
    EXPECT_THAT(heard(), ElementsAre(ElementsAre(turnedDown + number(beto)), IsEmpty(), IsEmpty()));
    // The challenge went with the first refusal, so there is nothing left to turn down.
    expectRefused(decline(beto, ana), 404);
    // Finds nothing, but now Beto waits for Ana, which the last step needs: when she leaves the
    // lobby, he is the one turned down.
    EXPECT_FALSE(found(challenge(beto, ana, "buscapartida"))) << "she no longer waits for him";

    // Whoever leaves the lobby turns down those who wait for him.
    heard();
    EXPECT_EQ(leave(ana).status, 200);
    EXPECT_THAT(heard(), ElementsAre(IsEmpty(), ElementsAre(turnedDown + number(ana)), IsEmpty()));
}

TEST_F(EarlyMatches, AChallengeIsTheCallersOwnToldOnlySoOftenAndTurnedDownOnlyByTheOneItNames) {
    ana.befriend(beto);
    ana.befriend(cleo);
    // Built with search, because challenge would fill in the number of the cookie's owner, and
    // here Cleo has to speak as Ana.
    expectRefused(search(cleo, {{"idjugador", number(ana)},
                                {"tipo", "2"},
                                {"idjugador2", number(beto)},
                                {"jugadortoken2", "t-" + number(beto)}}),
                  403);
    ASSERT_FALSE(found(challenge(ana, beto, "buscapartida")));
    heard();
    // Cleo is a friend of Ana's, but this challenge does not name her, so for her it does not
    // exist.
    expectRefused(decline(cleo, ana), 404);
    expectRefused(
        get("rechazapartida.php", {{"idjugador", number(beto)}, {"idjugador2", number(ana)}}, cleo.cookie),
        403);
    expectRefused(get("rechazapartida.php", {{"idjugador", number(beto)}, {"idjugador2", "0"}}, beto.cookie),
                  400);
    EXPECT_THAT(heard(), ElementsAre(IsEmpty(), IsEmpty(), IsEmpty()));
    // The match can come about only if Ana's challenge outlived the three refused attempts to turn
    // it down.
    EXPECT_TRUE(found(challenge(beto, ana, "buscapartida"))) << "her challenge still stands";
    heard();

    // A challenge every two seconds for a minute, to each friend in turn: the same friend hears at most one
    // in ten seconds, and both together five.
    std::size_t told = 0;
    // Beto's turns fall on 0, 4, 8 and so on, Cleo's on 2, 6, 10. The pause for each friend alone
    // would let at least nine through, Beto's at 12, 24, 36 and 48 and Cleo's at 2, 14, 26, 38 and
    // 50, so a count of five shows the limit over both.
    for (int second = 0; second < 60; second += 2) {
        ASSERT_FALSE(found(challenge(ana, second % 4 == 0 ? beto : cleo, "buscapartida")));
        for (const auto& device : heard()) told += device.size();
        server.advance(2s);
    }
    EXPECT_EQ(told, 5U);

    // Whoever has silenced the challenger hears none.
    server.advance(60s);
    beto.actOn(ana, "usuariosilenciado.php", {{"decision", "si"}});
    // Ana gets the same answer as ever, so she is not told that she has been silenced, and her
    // challenge is kept.
    ASSERT_FALSE(found(challenge(ana, beto, "buscapartida")));
    EXPECT_THAT(heard(), ElementsAre(IsEmpty(), IsEmpty(), IsEmpty()));
    EXPECT_TRUE(found(challenge(beto, ana, "buscapartida"))) << "he may still take it";
}

TEST_F(EarlyMatches, AFriendInThisGenerationsLobbyIsOnlineUntilHeLeavesItOrItLapses) {
    ana.befriend(beto);
    // Ana is Beto's only friend here, so the first entry of his lobby is hers.
    const auto anaSeenByBeto = [this] { return beto.lobby()["data"][0]["estatus"]; };
    // Ana's device has been listening since the fixture was made, and that alone does not make her
    // online.
    EXPECT_EQ(anaSeenByBeto(), "offline");
    EXPECT_EQ(search(ana).json(), Json({{"existe", false}}));
    EXPECT_EQ(anaSeenByBeto(), "online");
    const Json match = search(cleo).json();
    // One second past the five minutes after which a search lapses, so the match is all that keeps
    // Ana online, and once Cleo leaves it she is offline.
    server.advance(301s);
    EXPECT_EQ(anaSeenByBeto(), "online") << "in a match that is on";
    EXPECT_EQ(leave(cleo, {{"idpartida", match.at("idpartida").dump()}}).status, 200);
    EXPECT_EQ(anaSeenByBeto(), "offline") << "her search was long ago";

    EXPECT_EQ(search(ana).json(), Json({{"existe", false}}));
    EXPECT_EQ(anaSeenByBeto(), "online");
    // Here her search is fresh, so it is the leaving that takes her offline and not the passing of
    // time.
    EXPECT_EQ(leave(ana).status, 200);
    EXPECT_EQ(anaSeenByBeto(), "offline");
}

// The room service's line, on the chat port.
struct RoomService : ThreePlayers {
    // Gives the server's first line, or the word closed if the connection ends without one, so a
    // test can compare the answer in either case.
    std::string greet(Wire& wire, const std::string& name, const std::string& ticket,
                      const std::string& key) const {
        wire.send(fmt::format("ROOMS\t{}\t{}\t{}\n", name, ticket, key));
        return wire.readLine().value_or("closed");
    }
    std::string connectCall(const std::string& user) const {
        return common::formatRoomRequest(
            {.call = common::RoomCall::Connect, .keys = server.settings().roomKeys, .user = user});
    }
    // The owner is whatever name the caller writes, so a test can claim a room for somebody else.
    std::string createCall(const std::string& owner) const {
        return common::formatRoomRequest(
            {.call = common::RoomCall::Create, .room = {.name = "sala", .owner = owner}});
    }
};

TEST_F(RoomService, SpeaksOnlyToAGreetedPlayerOnOneConnection) {
    const std::string key = server.settings().connectKey;
    {
        Wire early(server.chatPort());
        // A call before the greeting is refused and the connection is closed after that one line.
        early.send(connectCall("ana"));
        EXPECT_THAT(early.readLine(), testing::Optional(StartsWith("REFUSED")));
        EXPECT_EQ(early.readUntilClosed(), "");
    }
    const std::string ticket = ana.ticket();
    // The right name and ticket with a wrong key, then the right key with Ana's ticket under
    // Beto's name. Both fail without using up the ticket, which the greeting after them still
    // needs.
    for (const auto& [name, given] : {std::pair{ana.id, std::string("wrong")}, {beto.id, key}}) {
        Wire wire(server.chatPort());
        EXPECT_THAT(greet(wire, name, ticket, given), StartsWith("REFUSED")) << name;
        EXPECT_EQ(wire.readUntilClosed(), "");
    }

    Wire first(server.chatPort());
    // The welcome answers with the chat id, though the greeting gave the login id.
    ASSERT_EQ(greet(first, ana.id, ticket, key), "WELCOME\t" + ana.chatId) << "the ticket was not spent";
    first.send(connectCall("ana"));
    EXPECT_THAT(first.readLine(), testing::Optional(StartsWith("ROOMREPLY\t0\t")));

    // Beto may not take Ana's user name while she holds it, and a chat connection has no rooms.
    const auto betoRooms = beto.open(server, "ROOMS");
    // Three calls in a row, answered in the same order: Ana's name is taken, 409; his own is free,
    // 0; and a room in Ana's name is not his to create, 403.
    betoRooms->send(connectCall("ana"));
    betoRooms->send(connectCall("beto"));
    betoRooms->send(createCall("ana"));
    const std::vector<std::string> replies = betoRooms->sync();
    ASSERT_EQ(replies.size(), 3U);
    EXPECT_THAT(replies[0], StartsWith("ROOMREPLY\t409\t"));
    EXPECT_THAT(replies[1], StartsWith("ROOMREPLY\t0\t"));
    EXPECT_THAT(replies[2], StartsWith("ROOMREPLY\t403\t"));
    // A chat line on a room connection is refused, just as Cleo's room call on a chat connection
    // is below.
    first.send("TO\t" + beto.chatId + "\thola\n");
    EXPECT_THAT(first.readLine(), testing::Optional(StartsWith("REFUSED")));
    cleo.connect(server);
    // Takes away what arrived on connecting, so that the next line read is the answer to the room
    // call.
    cleo.chat->sync();
    cleo.chat->send(connectCall("cleo"));
    EXPECT_THAT(cleo.chat->readLine(), testing::Optional(StartsWith("REFUSED")));

    // A second connection of Beto's takes the place of the first, whose name is then free.
    const auto again = beto.open(server, "ROOMS");
    // The older connection is told before it is closed, and nothing follows that line.
    EXPECT_THAT(betoRooms->readLine(), testing::Optional(StartsWith("REFUSED")));
    EXPECT_EQ(betoRooms->readUntilClosed(), "");
    // Would get 409, like the call for Ana's name above, if the closed connection still held the
    // name.
    again->send(connectCall("beto"));
    EXPECT_THAT(again->sync(), ElementsAre(StartsWith("ROOMREPLY\t0\t")));
}

}  // namespace
}  // namespace server::test
