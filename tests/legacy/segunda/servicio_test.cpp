// The second generation's match service, against a chat that the test speaks for.
#include "legacy/segunda/servicio.hpp"

#include <gmock/gmock.h>

#include "common/text.hpp"
#include "support/player.hpp"

namespace legacy::segunda {
namespace {

using common::kFormaAntigua;
using common::Paquete;
using platform::ChatPeer;
using testing::ElementsAre;
using testing::IsEmpty;

const ChatPeer kAna{"c1", "1"};
const ChatPeer kBeto{"c2", "2"};
const ChatPeer kCarla{"c3", "3"};
constexpr const char* kSala = "2-1500";
constexpr const char* kBetoEspera =
    R"({"existe":true,"data":[{"idpartida":9,"idjugador1":"2","categoria":10,"jugadoridmultiplayer":"c2"}]})";

// Works in both directions: the tests speak through oyente, and what the service does lands in
// hecho. Whispers and room entries share that one list, so their relative order can be checked;
// say leaves no trace.
struct ChatFalso : platform::Chat {
    void listen(platform::ChatListener listener) override { oyente = std::move(listener); }
    void connect(const std::string&) override {}
    void disconnect() override {}
    std::string id() const override { return kAna.id; }
    void whisper(const std::string& to, const std::string& text) override {
        ultimo = common::recibepaquete(text, kFormaAntigua);
        hecho.push_back(ultimo.texto("codigo") + " a " + to);
    }
    void joinRoom(const std::string& room) override { hecho.push_back("entra en " + room); }
    void say(const std::string&) override {}
    std::size_t maxText() const override { return 1000; }
    void poll() override {}
    bool busy() const override { return false; }

    platform::ChatListener oyente;
    std::vector<std::string> hecho;
    Paquete ultimo;
};

// A deal that Ana's side accepts as it stands: idusuario equals the sender's peer name, turno is
// one of the two players, and palabra counts from 1. Tests spoil one field at a time with pon.
Paquete tratoDe(const ChatPeer& quien, const char* codigo = "pasarmisdatos") {
    return {{"codigo", codigo},
            {"nombre", "Rival " + quien.name},
            {"idusuario", quien.name},
            {"idpartida", "9"},
            {"turno", "1"},
            {"palabra", "2"},
            {"ncategoria", "animales"},
            {"roompartida", quien.name + "-1500"}};
}

struct ServicioAntiguo : testing::Test {
    ServicioAntiguo() { ana.wait(7s); }

    void susurra(const ChatPeer& quien, const Paquete& paquete) {
        chat.oyente.onWhisper({quien, common::preparapaquete(paquete, kFormaAntigua)});
    }
    void dice(const ChatPeer& quien, const std::string& texto, const char* sala = kSala) {
        chat.oyente.onMessage({quien, texto, sala});
    }
    // Goes through the whole handshake as the side that is dealt to: a standing search, Beto's
    // deal, the second that the answer takes, then his iniciarpartida. The state is forced
    // afterwards and both logs are emptied last, so a test sees nothing of the handshake.
    void juega(EstatusJuego estatus = EstatusJuego::EnPartida) {
        servicio.buscapartida();
        susurra(kBeto, tratoDe(kBeto));
        ana.wait(1s);
        susurra(kBeto, {{"codigo", "iniciarpartida"}});
        servicio.estatusjuego = estatus;
        chat.hecho.clear();
        eventos.clear();
    }

    support::Player ana{{.record = R"({"bienvenida":true,"idusuario":"1","nombre":"Ana|la:mala"})"}};
    ChatFalso chat;
    social::Notificaciones notificaciones{ana.app()};
    std::vector<Evento> eventos;
    std::vector<online::Lado> jugadas;
    // Declared after everything it is given: the lists its callbacks write to exist before it and
    // are destroyed after it.
    Servicio servicio{ana.app(),
                      chat,
                      notificaciones,
                      {.callback = [](bool) {},
                       .multiplayerCallback = [this](Evento evento) { eventos.push_back(evento); },
                       .jugada = [this](const auto&, online::Lado quien) { jugadas.push_back(quien); },
                       .rendicion = [](online::Lado) {}}};
};

TEST_F(ServicioAntiguo, TheFinderDealsAnIndexAndStartsOnTheAnswer) {
    ana.web.answer("partidamanager.php", kBetoEspera);
    servicio.buscapartida();
    ana.wait(100ms);
    EXPECT_EQ(ana.web.last("partidamanager.php").param("apuesta"), std::nullopt);

    const online::DatosPartida partida = servicio.partida().partida;
    EXPECT_THAT(chat.hecho, ElementsAre("pasarmisdatos a c2", "entra en " + partida.roompartida));
    // The record's name is Ana|la:mala; the | and : that mark off pairs in the players' texts are
    // dropped before it is sent.
    EXPECT_EQ(chat.ultimo.texto("nombre"), "Analamala");
    const auto& lista = ana.app().palabras.lista(partida.categoriajuego);
    // The packet carries a place in the category's list, not the word: 1 means lista.at(0).
    EXPECT_EQ(common::upper(lista.at(chat.ultimo.entero("palabra").value() - 1).respuesta), partida.palabra);

    susurra(kCarla, tratoDe(kCarla, "devuelvomisdatos"));
    EXPECT_THAT(eventos, IsEmpty());
    const Paquete respuesta = tratoDe(kBeto, "devuelvomisdatos").pon("caraseleccionada", 99);
    // The reply comes twice and must start the match once. Its own word, turn and room are
    // ignored, as partida stays the way it was dealt, and the face 99 is brought below kCaras.
    susurra(kBeto, respuesta);
    susurra(kBeto, respuesta);
    EXPECT_THAT(eventos, ElementsAre(Evento::Empieza));
    EXPECT_EQ(chat.hecho.back(), "iniciarpartida a c2");
    EXPECT_EQ(servicio.partida().partida, partida);
    EXPECT_LT(servicio.partida().oponente.caraseleccionada, shell::kCaras);
}

TEST_F(ServicioAntiguo, ADealIsAnsweredASecondLaterAndOutlastsAPendingReturnToTheLobby) {
    servicio.entralobby();
    servicio.buscapartida();
    ana.wait(500ms);
    susurra(kBeto, tratoDe(kBeto));
    // 900 ms after the deal the room has been entered but no answer sent; at 1100 ms it has. The
    // exact list also shows that the return asked for by entralobby did not follow.
    ana.wait(900ms);
    EXPECT_THAT(chat.hecho, ElementsAre("entra en 2-1500"));
    ana.wait(200ms);
    EXPECT_EQ(chat.hecho.back(), "devuelvomisdatos a c2");
    EXPECT_EQ(chat.ultimo.texto("palabra"), "2");
}

TEST_F(ServicioAntiguo, ADealThatCannotBePlayedIsIgnored) {
    // One past the end: places run from 1 to size(), so both this and 0 are out of range.
    const std::string pasado = std::to_string(ana.app().palabras.lista(5).size() + 1);
    const std::vector<Paquete::Par> defectos{
        {"ncategoria", "../global"}, {"ncategoria", "miscelaneos"}, {"palabra", "0"},
        {"palabra", pasado},         {"palabra", "GATO"},           {"turno", "3"},
        {"idusuario", "3"},          {"roompartida", "Lobby"},      {"roompartida", "a b"}};
    servicio.buscapartida();
    for (const auto& [clave, valor] : defectos) {
        for (const char* codigo : {"pasarmisdatos", "invitacionajuego"}) {
            // Each deal is valid but for one field, tried both as an answer to the search and as a
            // friend's invitation.
            susurra(kBeto, tratoDe(kBeto, codigo).pon(clave, valor));
        }
        // Longer than the second before an answer, so a late one would still be caught.
        ana.wait(1100ms);
        EXPECT_THAT(chat.hecho, IsEmpty()) << clave << '=' << valor;
        EXPECT_FALSE(ana.sees("Entrar")) << clave << '=' << valor;
    }
}

TEST_F(ServicioAntiguo, ADealIsTakenUpOnlyWhileASearchStandsOrHasJustBeenWithdrawn) {
    const auto admite = [this](const ChatPeer& quien) {
        susurra(quien, tratoDe(quien));
        return servicio.partida().oponente.usuario == quien.name;
    };
    EXPECT_FALSE(admite(kCarla)) << "unasked";
    juega();
    EXPECT_FALSE(admite(kCarla)) << "in the middle of a match";
    EXPECT_THAT(chat.hecho, IsEmpty());

    servicio.buscapartida();
    servicio.purgapartida();
    ana.wait(10s);
    EXPECT_FALSE(admite(kCarla)) << "long after CANCELAR";
    servicio.buscapartida();
    servicio.purgapartida();
    // One second after the withdrawal a deal still counts, ten seconds after it does not: the
    // other player may have sent it before learning of the withdrawal.
    ana.wait(1s);
    EXPECT_TRUE(admite(kCarla)) << "crossing with CANCELAR";
}

TEST_F(ServicioAntiguo, ALateFindDoesNotReplaceAFriendsMatch) {
    // Holding the reply lets Carla accept first; when it is released, Beto's match comes too late.
    // The friend stays the opponent and one request goes to purgepartida.php.
    ana.web.hold("partidamanager.php");
    servicio.retaamigo({.idlogueo = "3", .idmultiplayer = "c3"});
    servicio.buscapartida();
    susurra(kCarla, {{"codigo", "devuelvominombre"}});
    ana.wait(100ms);
    ana.web.release("partidamanager.php", {.body = kBetoEspera});
    ana.wait(100ms);
    EXPECT_EQ(servicio.partida().oponente.usuario, "3");
    EXPECT_EQ(ana.web.count("purgepartida.php"), 1);
}

TEST_F(ServicioAntiguo, EachBannerAnswersItsOwnInviter) {
    susurra(kBeto, tratoDe(kBeto, "invitacionajuego"));
    susurra(kCarla, tratoDe(kCarla, "invitacionajuego"));
    // The banners are answered in order of arrival: the first button replies to Beto, the second
    // to Carla, whose room is the one entered.
    ana.waitAndPress("Ahora No");
    ana.waitAndPress("Entrar");
    EXPECT_THAT(chat.hecho,
                ElementsAre("nopuedojugarahora a c2", "devuelvominombre a c3", "entra en 3-1500"));
    EXPECT_THAT(eventos, ElementsAre(Evento::Aceptada, Evento::Despeja));
    // The invitation carried idpartida 9, yet the friend's match keeps none.
    EXPECT_EQ(servicio.partida().partida.idpartida, "");
}

TEST_F(ServicioAntiguo, AFriendMatchStartsOnlyWhenItsRoomHoldsTheTwoFriends) {
    servicio.retaamigo({.idlogueo = "2", .idmultiplayer = "c2"});
    EXPECT_FALSE(chat.ultimo.tiene("caraseleccionada"));
    // Two clients are not enough as long as the list is not the match room's: neither this one nor
    // the Lobby's starts anything.
    chat.oyente.onClientList({kAna, kBeto}, 2);  // of the whole server
    chat.oyente.onJoined(kAna, "Lobby");
    chat.oyente.onClientList({kAna, kBeto}, 2);

    susurra(kBeto, {{"codigo", "devuelvominombre"}, {"nombre", "Beto"}});
    chat.oyente.onJoined(kAna, servicio.partida().partida.roompartida);
    // In the right room both who and how many count: two with Carla instead of Beto fail, and so
    // do three that include both friends.
    chat.oyente.onClientList({kAna, kCarla}, 2);
    chat.oyente.onClientList({kAna, kBeto, kCarla}, 3);
    EXPECT_THAT(eventos, IsEmpty());
    chat.oyente.onClientList({kAna, kBeto}, 2);
    EXPECT_THAT(eventos, ElementsAre(Evento::Empieza));
}

TEST_F(ServicioAntiguo, OnlyThePlayersAreHeardAndOnlyInTheirRoom) {
    juega();
    // All four copies say sender:2, yet Ana's own is reported as Lado::Yo, so the side comes from
    // the peer who spoke and not from the text.
    const std::string gana = "|updating:true|accion:final|razon:ganador|sender:2";
    dice(kCarla, gana);
    dice(kBeto, gana, "Lobby");
    dice(kAna, gana);
    dice(kBeto, gana);
    EXPECT_THAT(jugadas, ElementsAre(online::Lado::Yo, online::Lado::Oponente));

    susurra(kBeto, {{"codigo", "iniciarpartida"}});
    chat.oyente.onLeft(kCarla, kSala);
    chat.oyente.onLeft(kBeto, "Lobby");
    EXPECT_THAT(eventos, IsEmpty());
}

TEST_F(ServicioAntiguo, WhatTheOpponentsLeavingMeansDependsOnTheState) {
    const struct {
        EstatusJuego estatus;
        // With a muerto from Beto first, his leaving is reported as Mori and nothing is whispered
        // back; without it, in a running match, he is sent the muerto and counts as having
        // abandoned.
        bool muerto;
        std::vector<Evento> eventos;
        std::vector<std::string> hecho;
    } casos[] = {
        {EstatusJuego::EnPartida, true, {Evento::Mori}, {"entra en Lobby"}},
        {EstatusJuego::EnPartida, false, {Evento::OponenteAbandono}, {"muerto a c2", "entra en Lobby"}},
        {EstatusJuego::Finalizada, false, {Evento::OponenteSeFue}, {"entra en Lobby"}},
        {EstatusJuego::EnLobby, false, {}, {"entra en Lobby"}},
        {EstatusJuego::EsperandoAmigo, false, {}, {"entra en Lobby"}},
    };
    for (const auto& caso : casos) {
        juega(caso.estatus);
        if (caso.muerto) susurra(kBeto, {{"codigo", "muerto"}});
        chat.oyente.onLeft(kBeto, kSala);
        // A second departure must add neither an event nor another entry into the Lobby.
        chat.oyente.onLeft(kBeto, kSala);
        EXPECT_EQ(eventos, caso.eventos);
        EXPECT_EQ(chat.hecho, caso.hecho);
    }
}

}  // namespace
}  // namespace legacy::segunda
