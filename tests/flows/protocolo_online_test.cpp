// One whole game against a player whose packets are written out by hand.
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "shell/app.hpp"
#include "solo/ronda.hpp"
#include "support/duelist.hpp"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Ana runs the real app, while Eva is only a connection: the tests write her packets with says()
// and read Ana's answers with eva.received(). Without an argument that gives the whole list, so an
// ElementsAre on it also proves that nothing else was sent; with one it gives the packets that
// contain that text. Most packets name a room, and the deal's own is sala.
class OnlineWire : public testing::Test {
protected:
    OnlineWire() {
        ana.keepPaceWith(eva);
        ana.enterLobby();
        eva.connectByHand();
        // A known value, since it comes back as the pushtoken field of Ana's answer to a deal.
        ana.app().Game.pushToken = "tok";
    }

    // Ana is to start.
    std::string deal(const std::string& code = "pasarmisdatos", int bet = 100) const {
        // Each field is name[value, with a "]" before the name and none after the last value.
        // turno carries Ana's id, which makes her the one to start, and totalletras agrees with
        // the three letters of OSO. The code decides what the same fields mean: pasarmisdatos
        // deals a match, invitacionajuego invites to one.
        return fmt::format(
            "]codigo[{}]nombre[Eva]idusuario[{}]idmultiplayer[{}]ganados[3]perdidos[4]patibuleraseleccionada["
            "2"
            "]caraseleccionada[5]idpartida[7]turno[{}]palabra[OSO]pista[Come "
            "miel.]apuesta[{}]categoriajuego[5"
            "]categoriabase[100]ncategoria[animales]totalletras[3]roompartida[sala",
            code, eva.id(), eva.chatId(), ana.id(), bet);
    }

    // Eva's search finds Ana's, as it must for the server to let her deal to a player who waits.
    void search() {
        // Ana has to be waiting before Eva asks, or there would be no search of hers to find. The
        // callback writes to a local by reference, so the function stays until it has run.
        ana.press("JUGAR AHORA!");
        ana.waitFor("Esperando al Oponente");
        bool found = false;
        eva.app().servermanager.directa("versus/partidamanager.php",
                                        {{"idjugador", eva.id()},
                                         {"jugadoridmultiplayer", eva.chatId()},
                                         {"categoria", "100"},
                                         {"apuesta", "100"}},
                                        5s, [&found](const platform::WebEvent&) { found = true; });
        eva.waitUntil([&found] { return found; });
    }

    void startMatch() {
        // The order matters: the search allows the deal, the deal gives Ana the word and the room,
        // and only then does the start make sense. The start names 7, the idpartida of the deal,
        // while the packets of the match itself name sala.
        search();
        says(deal());
        says("]codigo[iniciarpartida]roompartida[7");
    }

    void says(const std::string& text) { eva.whisper(ana, text); }

    // Lets time pass with the keep-alive answered.
    void stayFor(std::chrono::seconds time) {
        // One keep-alive goes out before each wait of 800 ms, so stayFor(8s) sends eight of them
        // and moves Ana's time on by 6.4 s, not 8.
        for (auto left = time; left > 0s; --left) {
            says("]codigo[stillalive]miid[" + eva.chatId() + "]room[sala");
            ana.wait(800ms);
        }
    }

    // Declared before the players, who are built on it; members are destroyed in reverse order, so
    // it also outlives them.
    server::LocalServer server;
    support::Duelist ana{server, "Ana"};
    support::Duelist eva{server, "Eva"};
};

TEST_F(OnlineWire, AWholeMatchFieldForField) {
    startMatch();
    EXPECT_THAT(
        eva.received(),
        ElementsAre(fmt::format("]codigo[devuelvomisdatos]nombre[Ana]idusuario[{}]idmultiplayer[{}]ganados[0"
                                "]perdidos[0]patibuleraseleccionada[1]caraseleccionada[0]pushtoken[tok",
                                ana.id(), ana.chatId())));
    // Only the second names the room of the match, so exactly one stillalive is expected in
    // return.
    says("]codigo[alive]roompartida[otra");
    says("]codigo[alive]roompartida[sala");
    EXPECT_THAT(eva.received("stillalive"),
                ElementsAre("]codigo[stillalive]miid[" + ana.chatId() + "]room[sala"));

    // A move that overtakes the card is kept for the board; one of another room is not.
    says("]accion[actualiza]razon[encontro]letrasencontradas[1]updating[true]roompartida[sala");
    // Had this been taken, the match would have ended as Eva's win before Ana could play; the
    // board seen below shows that it was not.
    says("]accion[final]razon[ganador]updating[true]roompartida[otra");
    stayFor(8s);
    // One letter found, as Eva's early move said, out of the three in OSO.
    EXPECT_TRUE(ana.sees("1/3"));
    // The bracket in the filter matters: "[alive" picks Ana's own calls and leaves out
    // "[stillalive", which contains the bare word too.
    EXPECT_EQ(eva.received("[alive").front(), "]codigo[alive]roompartida[sala");

    ana.miss("OSO");
    // Ana's failed key gave the turn away. This packet, as if Eva's time had run out, hands it
    // back so that Ana can go on to solve the word.
    says("]accion[cambiaturno]razon[tiempo]updating[true]roompartida[sala");
    ana.solve("OSO");
    // Finds are reported with the running count, 1 and then 2, but the one that completes the word
    // is sent as final with ganador, not as a letrasencontradas[3].
    EXPECT_THAT(
        eva.received("updating"),
        ElementsAre("]accion[actualiza]razon[encontro]letrasencontradas[1]updating[true]roompartida[sala",
                    "]accion[actualiza]razon[encontro]letrasencontradas[2]updating[true]roompartida[sala",
                    "]accion[cambiaturno]razon[fallo]updating[true]roompartida[sala",
                    "]accion[final]razon[ganador]updating[true]roompartida[sala"));

    stayFor(11s);
    says("]tipo[6]titulo[Revancha?]revancha[true]accion[revancha]nubecita[true]roompartida[sala");
    ana.press("REVANCHA");
    // The match just played was for 100, so a deal for 200 goes unanswered and the count of
    // answers stays at 1. The same deal at the default 100 is then answered, which makes 2.
    says(deal("pasarmisdatos", 200));
    EXPECT_THAT(
        eva.received("nubecita"),
        ElementsAre(
            "]tipo[6]titulo[Allá//Voy!]revancha[true]accion[revancha]nubecita[true]roompartida[sala"));
    EXPECT_EQ(eva.received("devuelvomisdatos").size(), 1) << "a rematch for more than the last bet";
    says(deal());
    EXPECT_EQ(eva.received("devuelvomisdatos").size(), 2);
}

// A deal ends the search that it answers, and a second one cannot take the place of the match that it began.
TEST_F(OnlineWire, TakingADealEndsTheSearchAndASecondDealIsNotPlayed) {
    search();
    says(deal());
    ana.wait(500ms);
    // The log is the only trace of the removed search here; a count of one also shows that it was
    // not removed twice.
    EXPECT_EQ(ana.timesLogged("purgado con exito"), 1);

    std::string otra = deal();
    // The text replaced is exactly 12 characters long, so the fields after it stay whole.
    // Everything but the word matches the first deal, and the word is what tells later which of
    // the two is being played.
    otra.replace(otra.find("]palabra[OSO"), 12, "]palabra[LEON");
    says(otra);
    says("]codigo[iniciarpartida]roompartida[7");
    // The one answer belongs to the first deal.
    EXPECT_EQ(eva.received("devuelvomisdatos").size(), 1);
    stayFor(8s);
    ana.solve("OSO");
    stayFor(6s);
    // The end screen quotes the word, so seeing OSO there means that LEON never took its place.
    EXPECT_TRUE(ana.sees("\"OSO\""));
}

TEST_F(OnlineWire, AnInvitationFieldForField) {
    says(deal("invitacionajuego"));
    ana.waitAndPress("Ahora No");
    ana.wait(700ms);
    says(deal("invitacionajuego"));
    ana.waitAndPress("Entrar");
    ana.wait(200ms);
    const std::string seen =
        "]codigo[estatuscomunicacion]miid[" + ana.chatId() + "]room[Lobby]comunicacion[1";
    // The same notice, with Ana's room given as Lobby, precedes either answer: it reports that the
    // invitation arrived, not what she chose. Refusing then sends nopuedojugarahora, and accepting
    // sends iniciarpartida with 7, the idpartida of the invitation.
    EXPECT_THAT(eva.received(),
                ElementsAre(seen, "]codigo[nopuedojugarahora]nombre[Ana]idusuario[" + ana.id(), seen,
                            "]codigo[iniciarpartida]nombre[Ana]roompartida[7"));

    // Eva sends nothing after the acceptance, so Ana's calls go unanswered. She makes five, gives
    // the match up and tells Eva so with abortada[true].
    ana.waitFor("PARTIDA ABORTADA!");
    ana.wait(200ms);
    EXPECT_EQ(eva.received("[alive").size(), 5);
    EXPECT_THAT(eva.received("muerto"), ElementsAre("]codigo[muerto]abortada[true]roompartida[sala"));
}

TEST_F(OnlineWire, NoMatchIsForcedOnAPlayerWhoHasNotAskedForIt) {
    // A deal with the start right behind it, leaving Ana no moment to agree.
    const auto force = [this](int bet) {
        says(deal("pasarmisdatos", bet));
        says("]codigo[iniciarpartida");
    };
    // Three cases follow: no search at all, a search for 100 met by a deal for 5000, and a deal
    // for the right bet after the search was cancelled. The surrender and the muerto in between
    // must not count as a result either.
    force(100);
    says("]accion[merindo");
    says("]codigo[muerto");
    search();
    force(5000);
    ana.press("CANCELAR");
    force(100);
    // Nothing has been cleared since the start, so this one check covers all the cases above.
    EXPECT_THAT(eva.received(), IsEmpty());
    EXPECT_EQ(ana.standing(), support::Standing());

    // Nor can the opponent himself replace or call off a match that is under way.
    ana.wait(1s);
    startMatch();
    stayFor(8s);
    // The bet equals that of the running match, so the amount cannot be what gets this deal
    // refused. The single answer counted below is the one from startMatch().
    force(100);
    says("]codigo[nopuedojugarahora");
    EXPECT_EQ(eva.received("devuelvomisdatos").size(), 1);
    EXPECT_TRUE(ana.sees("JUEGA"));
}

TEST_F(OnlineWire, TheOpponentsNoticesShowAsWhatTheyAre) {
    startMatch();
    stayFor(8s);
    // It carries an apuesta as an invitation does, yet it must show as a plain notice, without the
    // Entrar button.
    says("]tipo[1]titulo[Hola!]apuesta[100]nubecita[true]roompartida[sala");
    ana.wait(1s);
    EXPECT_TRUE(ana.sees("Hola!"));
    EXPECT_FALSE(ana.sees("Entrar"));

    // This one names no room and is still shown, unlike the moves of a match, which are dropped
    // when they name another room.
    says("]codigo[coronasrecargadas");
    ana.waitForPart("Hemos recargado tus coronas");
    says("]codigo[muerto]roompartida[sala");
    EXPECT_TRUE(ana.sees("DERROTADO!"));
    ana.waitAndPress("Está Bien!");
    ana.waitFor("JUGAR AHORA!");
}

TEST_F(OnlineWire, ADecidedMatchLeavesNeitherItsTuneNorALateDefeatInTheLobby) {
    // Counts how many of the five channels 24 to 28 are sounding.
    const auto loopingChannels = [this] {
        int channels = 0;
        for (int channel = 24; channel <= 28; ++channel) channels += ana.platform().audio->playing(channel);
        return channels;
    };
    startMatch();
    stayFor(8s);
    // The wrong room again: the match has to survive this for the next packet to decide it.
    says("]codigo[muerto]roompartida[otra");
    says("]accion[final]razon[ganador]updating[true]roompartida[sala");
    ana.waitFor("LOBBY");
    ana.wait(3s);
    // One tune belongs to the result screen; six seconds after leaving it there must be none.
    EXPECT_EQ(loopingChannels(), 1);
    ana.press("LOBBY");
    ana.wait(6s);
    EXPECT_EQ(loopingChannels(), 0);

    // This names the right room, but the match is already decided and its screen closed, so no
    // second defeat may appear.
    says("]codigo[muerto]roompartida[sala");
    EXPECT_FALSE(ana.sees("DERROTADO!"));
    EXPECT_EQ(ana.timesLogged("no habia btnregresa.X"), 1);
}

TEST_F(OnlineWire, AnInvitationTakesTheScreenFromAnyOtherAndGivesBackAWorkingMenu) {
    const auto tap = [this](const std::string& name) {
        ana.waitAndPress(name);
        ana.wait(1600ms);
    };
    const auto startRound = [&] {
        tap("modosolitario.png");
        tap("Diccionario Dominicano");
        tap("Q");
        ana.wait(5s);
    };
    const auto pauseRound = [&] {
        startRound();
        tap("botones/16.png");
    };
    const auto endRound = [&] {
        startRound();
        // The word is not known here, so the whole alphabet is given, which holds the letters of
        // whichever word came up.
        ana.solve("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        ana.waitFor("botones/17.png");
        ana.wait(3s);
    };
    const auto openShopAfterRound = [&] {
        endRound();
        tap("botones/12.png");
        // A failed ASSERT returns only from this lambda; the loop below goes on with the next
        // step.
        ASSERT_FALSE(ana.sees("botones/17.png"));
    };
    int adverts = 0;
    const auto awaitAdvert = [&] {
        // An advert comes by chance, so thirty requests make it all but sure that some are
        // pending. Each would come after 2300 ms, within the 3 s waited once the invitation is
        // accepted, so adverts staying at 0 proves that they were dropped.
        for (int i = 0; i < 30; ++i) solo::ronda::quizaPublicidad(ana.app(), 2300ms, [&] { ++adverts; });
    };
    // Every opener starts from the main menu, where each pass of the loop ends. The menu itself
    // comes first and so supplies the card that the others are compared with.
    const std::vector<std::pair<std::string, std::function<void()>>> screens{
        {"menu", [] {}},
        {"inbox", [&] { tap("botones/21.png"); }},
        {"rankings", [&] { tap("botones/11.png"); }},
        {"shop", [&] { tap("botones/12.png"); }},
        {"settings", [&] { tap("botones/18.png"); }},
        {"daily gift", [&] { tap("botones/06.png"); }},
        {"exit box", [&] { ana.back(); }},
        {"categories", [&] { tap("modosolitario.png"); }},
        {"round", startRound},
        {"pause", pauseRound},
        {"end of a round", endRound},
        {"shop after a round", openShopAfterRound},
        {"advert to come", awaitAdvert},
    };
    // The pictures on show, which unlike the texts do not change with the player's counts.
    const auto pictures = [this] {
        std::set<std::string> names;
        // A set, so it tells which pictures are shown but not how many times each.
        for (const platform::VisibleNode& node : ana.pilot().scene()) names.insert(node.image);
        names.erase("hazdeluz.png");  // it comes and goes
        return names;
    };

    ana.platform().adverts.init("", {});  // so that none covers a round's end
    tap("botones/09.png");
    const std::set<std::string> menu = pictures();
    std::optional<std::set<std::string>> card;
    for (const auto& [name, open] : screens) {
        SCOPED_TRACE(name);
        open();
        says(deal("invitacionajuego"));
        ana.waitAndPress("Entrar");
        ana.wait(3s);
        if (!card) card = pictures();
        EXPECT_EQ(pictures(), *card);
        EXPECT_EQ(adverts, 0);

        ana.waitFor("PARTIDA ABORTADA!");
        tap("Entendido!");
        tap("botones/09.png");
        EXPECT_EQ(pictures(), menu);
        // Raised well above 1 beforehand, so that a low value after the tap can only come from the
        // touch being noticed. The limit is 1 and not 0 to leave room for a tick in between.
        ana.app().MASTER.CONTEOBARBARO = 15;
        ana.tap({160, 5});
        EXPECT_LE(ana.app().MASTER.CONTEOBARBARO, 1) << "the idle voice no longer notices touches";
    }
}

TEST_F(OnlineWire, ASearchThatKeepsFailingEndsAfterThreeTries) {
    ana.app().Game.coronas = 5000;  // more than the server will let her bet
    ana.app().Game.apuestaseleccionada = 4;
    ana.press("JUGAR AHORA!");
    ana.waitFor("ERROR: Verifica tu conexión e intenta nuevamente!");
    // Read while the error is still shown: the tries have stopped at three, and CANCELAR must
    // still lead back to the lobby.
    EXPECT_EQ(ana.app().Game.infoantesala, 3);
    ana.press("CANCELAR");
    ana.waitFor("JUGAR AHORA!");
}

}  // namespace
