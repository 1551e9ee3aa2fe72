/*
 * Plays three people, Ana, Beto and Cleo, against a test server and checks what its community
 * scripts let them do to one another: befriend, notify, silence, block, report and rank. A test
 * usually acts as one player and then looks at another's inbox, lobby or listening device, so a
 * refusal is checked by its effect as well as by its status. The fixture's helpers wrap the calls
 * that several tests share. Time passes on the server's own clock, which a test moves by hand.
 */
#include "server/member.hpp"

namespace server::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct Community : ThreePlayers {
    static Json board(const Member& viewer, const std::string& score, const std::string& scope,
                      const std::string& country = "DO") {
        // The viewer asks under their own login, and the country travels with each read; it
        // matters to the local scope.
        return viewer
            .call("getnewleaderboard.php",
                  {{"idlogueo", viewer.id}, {"tipo", score}, {"modo", scope}, {"pais", country}})
            .json();
    }
    static std::vector<Json> ids(const Json& board) { return column(board["leaderboard"], "idlogueo"); }

    static void postXp(const Member& member, const std::string& xp) {
        member.call("updateleaderboard.php",
                    {{"idlogueo", member.id}, {"idleaderboard", "solo"}, {"score", xp}});
    }
    // A value of 1 turns a kind of notice off, as the test of preferences shows.
    static void muteEverything(const Member& member) {
        member.call("versus/preferencias.php", {{"idlogueo", member.id},
                                                {"amigoconectado", "1"},
                                                {"invitacionajuego", "1"},
                                                {"solicitudamistad", "1"},
                                                {"aceptaronsolicitud", "1"}});
    }
    // Names both others in one list, friends or not, so that the server has to sort out who may be
    // told.
    void anaComesOnline() {
        ana.call("versus/notificaciones.php",
                 {{"desde", ana.id}, {"hacia", beto.id + "," + cleo.id}, {"tipo", "1"}, {"titulo", "Hola"}});
    }
};

TEST_F(Community, AnAcceptedRequestMakesTwoFriends) {
    ana.actOn(beto, "solicitudamistad.php");
    // Asking twice leaves a single message, of type 2, in Beto's inbox.
    ana.actOn(beto, "solicitudamistad.php");
    const Json requests = beto.inbox();
    ASSERT_THAT(column(requests, "tipo"), ElementsAre(2));

    // An acceptance names the request by its message number, and that message is gone from the
    // inbox afterwards.
    beto.call("friends.php",
              {{"idlogueo", beto.id}, {"amigos", ana.id}, {"idmensaje", requests[0]["id"].dump()}});

    EXPECT_THAT(beto.inbox(), IsEmpty());
    EXPECT_THAT(column(ana.lobby()["data"], "idmultiplayer"), ElementsAre(beto.chatId));
    EXPECT_EQ(
        beto.call("versus/getperfil.php", {{"id", ana.id}, {"desde", beto.id}}).json()["sonamigos"].size(),
        1u);
}

// The game sends its notice of an acceptance beside the acceptance, and either may be served first.
TEST_F(Community, AnAcceptanceIsToldOnceWhicheverComesFirst) {
    // The checks below take the title and the text by their places 1 and 2, so the order of these
    // fields matters.
    const common::Query notice{{"tipo", "4"},
                               {"titulo", "Solicitud de Amistad Aceptada!"},
                               {"cuerpo", "Beto Aceptó tu solicitud, ya puedes invitarlo una partida."}};
    // Ana's round sends the notice before the acceptance and Cleo's after it. Beto's inbox must be
    // empty again between the rounds, since each takes the first message as the request.
    for (Member* requester : {&ana, &cleo}) {
        const bool noticeFirst = requester == &ana;
        const auto device = requester->open(server, "LISTEN");
        requester->actOn(beto, "solicitudamistad.php");
        const common::Query accept{
            {"idlogueo", beto.id}, {"amigos", requester->id}, {"idmensaje", beto.inbox()[0]["id"].dump()}};
        // The reply is not checked here: the friendship does not exist yet, and the next test
        // shows a notice of type 4 being refused with 403 at that point.
        if (noticeFirst) beto.actOn(*requester, "notificaciones.php", notice);
        EXPECT_EQ(beto.call("friends.php", accept).body, "1");
        if (!noticeFirst) {
            // The late notice is answered like one that was delivered, yet the inbox below still
            // holds one message.
            EXPECT_EQ(beto.actOn(*requester, "notificaciones.php", notice).body, "1");
        }

        const Json told = requester->inbox();
        ASSERT_EQ(told.size(), 1u) << noticeFirst;
        EXPECT_EQ(told[0]["titulo"], notice[1].second);
        EXPECT_EQ(told[0]["cuerpo"], notice[2].second);
        EXPECT_THAT(device->sync(), ElementsAre("NOTICE")) << noticeFirst;
    }
}

TEST_F(Community, OnlyFriendsWriteIntoAnInbox) {
    // A request from Beto that is still open gives Ana no right to write to him, neither as an
    // acceptance, type 4, nor as a plain notice, type 1.
    beto.actOn(ana, "solicitudamistad.php");
    for (const std::string kind : {"4", "1"}) {
        const Reply reply =
            ana.actOn(beto, "notificaciones.php",
                      {{"tipo", kind}, {"titulo", "Ganaste 5000 coronas"}, {"cuerpo", "Entra a..."}});
        EXPECT_EQ(reply.status, 403) << kind;
        EXPECT_TRUE(reply.json().contains("error")) << kind;
    }
    EXPECT_THAT(beto.inbox(), IsEmpty());

    ana.befriend(cleo);
    // A list that mixes a stranger and a friend succeeds as a whole; the stranger is passed over
    // without an error.
    EXPECT_EQ(ana.call("versus/notificaciones.php",
                       {{"desde", ana.id}, {"hacia", beto.id + "," + cleo.id}, {"tipo", "1"}})
                  .body,
              "1");
    EXPECT_THAT(beto.inbox(), IsEmpty());
    EXPECT_EQ(cleo.inbox().size(), 1u);
}

TEST_F(Community, NobodyCanForceAFriendshipOrTouchAnotherInbox) {
    ana.actOn(beto, "solicitudamistad.php");
    const std::string request = beto.inbox()[0]["id"].dump();

    // Message number 0 names no request. The call answers 1 all the same, but the lobby below
    // shows that it made no friend.
    EXPECT_EQ(
        ana.call("friends.php", {{"idlogueo", ana.id}, {"amigos", beto.id + ","}, {"idmensaje", "0"}}).body,
        "1");
    // This request is real, but Ana sent it and it lies in Beto's inbox, so she can neither accept
    // it for him nor delete it. The 404 is the same as for a message that does not exist.
    EXPECT_EQ(
        ana.call("friends.php", {{"idlogueo", ana.id}, {"amigos", beto.id}, {"idmensaje", request}}).status,
        404);
    EXPECT_EQ(ana.call("deletenotificaciones.php", {{"idmensaje", request}}).status, 404);
    EXPECT_THAT(ana.lobby()["data"], IsEmpty());
    EXPECT_EQ(beto.call("deletenotificaciones.php", {{"idmensaje", request}}).body, "1");
}

TEST_F(Community, AConnectedFriendIsSeenNowAndListedFirst) {
    ana.befriend(beto);
    ana.befriend(cleo);
    // The clock stands at noon until here, so Beto keeps 12:00 while Cleo, who connects two hours
    // later, shows 14:00 and moves ahead of him.
    server.advance(2h);
    cleo.connect(server);
    EXPECT_THAT(column(ana.lobby()["data"], "fecha"),
                ElementsAre("2025-03-10 14:00:00", "2025-03-10 12:00:00"));
}

TEST_F(Community, NoticesReachOnlyFriendsAndDoNotPileUp) {
    ana.befriend(beto);
    const auto betoDevice = beto.open(server, "LISTEN");
    const auto cleoDevice = cleo.open(server, "LISTEN");
    anaComesOnline();
    EXPECT_THAT(betoDevice->sync(), ElementsAre("NOTICE"));
    EXPECT_THAT(cleoDevice->sync(), IsEmpty());

    // The same notice again, while the first still lies unread, leaves one message and not two.
    anaComesOnline();
    EXPECT_THAT(column(beto.inbox(), "desde"), ElementsAre(ana.id));
    EXPECT_THAT(cleo.inbox(), IsEmpty());
}

TEST_F(Community, SilencingAndBlockingStopNoticesUntilLifted) {
    ana.befriend(beto);
    // Each pass sets the ban, shows that a notice gets lost and that the list names Ana, and lifts
    // the ban again, so the second pass starts clean.
    for (const auto& [script, list] :
         {std::pair{"usuariosilenciado.php", "versus/getusuariossilenciados.php"},
          std::pair{"usuariobloqueado.php", "versus/getusuariosbloqueados.php"}}) {
        beto.actOn(ana, script, {{"decision", "si"}});
        anaComesOnline();
        EXPECT_THAT(beto.inbox(), IsEmpty()) << script;
        EXPECT_THAT(column(beto.call(list, {{"desde", beto.id}}).json()["data"], "nombre"),
                    ElementsAre("Ana María"));
        beto.actOn(ana, script, {{"decision", "no"}});
    }
    // The one message found now is this last notice: those sent during the bans were dropped and
    // not kept for later. It also shows that the friendship outlived the block.
    anaComesOnline();
    EXPECT_EQ(beto.inbox().size(), 1u);
}

TEST_F(Community, PreferencesStopNoticesButKeepRequestsAnswerable) {
    ana.befriend(beto);
    muteEverything(beto);
    const auto device = beto.open(server, "LISTEN");
    anaComesOnline();
    // Requests are muted too, so the device stays quiet, but the message is still stored;
    // otherwise Beto could never accept it.
    cleo.actOn(beto, "solicitudamistad.php");
    EXPECT_THAT(device->sync(), IsEmpty());
    EXPECT_THAT(column(beto.inbox(), "tipo"), ElementsAre(2));
}

TEST_F(Community, AFriendOutsideTheOnlineModeHearsOfAnInvitation) {
    ana.befriend(beto);
    // Ana alone is on the chat. Beto has no connection there, so the invitation she whispers has
    // to end up in his inbox.
    ana.connect(server);
    ana.whisper(beto, "]codigo[invitacionajuego]apuesta[100");
    EXPECT_THAT(column(beto.inbox(), "titulo"), ElementsAre("Ana María te invitó a jugar"));
}

TEST_F(Community, AReportNeedsAReasonAndSomeoneElse) {
    EXPECT_EQ(ana.actOn(beto, "usuarioreportado.php", {{"motivo", "Trampas"}}).status, 200);
    // Without a reason, or against oneself, a report is malformed and gets 400.
    EXPECT_EQ(ana.actOn(beto, "usuarioreportado.php").status, 400);
    EXPECT_EQ(ana.actOn(ana, "usuarioreportado.php", {{"motivo", "Trampas"}}).status, 400);
}

TEST_F(Community, RankingsFollowTheirScope) {
    postXp(ana, "100");
    postXp(beto, "200");
    postXp(cleo, "300");
    // A lower score posted later neither replaces Cleo's 300 nor adds to it.
    postXp(cleo, "5");
    ana.befriend(cleo);
    // Cleo asks from ES and finds herself alone there; the local board that Ana reads for DO below
    // holds Beto and Ana, without Cleo.
    EXPECT_THAT(ids(board(cleo, "otroxp", "local", "ES")), ElementsAre(cleo.id));

    EXPECT_THAT(column(board(ana, "otroxp", "global")["leaderboard"], "otroxp"), ElementsAre(300, 200, 100));
    EXPECT_EQ(board(ana, "otroxp", "global")["miposicion"], 3);
    EXPECT_THAT(ids(board(ana, "otroxp", "local")), ElementsAre(beto.id, ana.id));
    // The friends' board includes the viewer, so Ana's place on it is 2, against 3 among everyone.
    EXPECT_THAT(ids(board(ana, "otroxp", "friends")), ElementsAre(cleo.id, ana.id));
    EXPECT_EQ(board(ana, "otroxp", "friends")["miposicion"], 2);
}

TEST_F(Community, ABlockedPlayerLeavesTheBlockersRankingsOnly) {
    beto.block(ana);
    beto.block(cleo);
    EXPECT_THAT(ids(board(beto, "leadercoronas", "global")), ElementsAre(beto.id));
    // Places are counted after the blocked players are taken out, so Beto comes first on a board
    // of one. Cleo, who blocked nobody, still counts all three.
    EXPECT_EQ(board(beto, "leadercoronas", "global")["miposicion"], 1);
    EXPECT_EQ(board(cleo, "leadercoronas", "global")["miposicion"], 3);
}

}  // namespace
}  // namespace server::test
