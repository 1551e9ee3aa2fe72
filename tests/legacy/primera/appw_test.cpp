/*
 * Connects several simulated devices to one in-process room service and follows how Appw and
 * newlobby pair them up. Each Cliente holds its own app but shares the GameRooms object, so what
 * one does reaches the others as events, kept as text in eventos. leeComoMiron asks the same
 * service from outside the rooms.
 */
#include "legacy/primera/appw.hpp"

#include <gmock/gmock.h>

#include "legacy/primera/newlobby.hpp"
#include "server/chat/game_rooms.hpp"
#include "support/local_rooms.hpp"
#include "support/player.hpp"

namespace legacy::primera {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

using Servicio = std::shared_ptr<server::GameRooms>;

// By default the service takes its keys from the same settings as the onlooker below. Other keys
// make it refuse the players with 401, which the last test relies on.
Servicio servicio(const platform::RoomKeys& claves = clavesDeSalas(platform::Settings::load())) {
    return std::make_shared<server::GameRooms>(claves);
}

// What an onlooker who is in no room gets when he asks for one.
platform::RoomResult leeComoMiron(const Servicio& salas, const std::string& id) {
    support::LocalRooms linea(salas);
    // Starts as Success, a result that no test here expects, so a reply that never came would fail
    // the check instead of passing it.
    platform::RoomResult leido = platform::RoomResult::Success;
    platform::RoomClient miron(
        linea, clavesDeSalas(platform::Settings::load()),
        {.onRoomInfo = [&](const platform::RoomReply& respuesta) { leido = respuesta.result; }});
    miron.connect("mirón");
    miron.getRoomInfo(id);
    // The reply must be delivered before the return, since the callback writes to a local
    // variable.
    miron.pump();
    return leido;
}

// A device of its own on a shared room service.
struct Cliente : support::Player {
    // The Player base is built first, so app() is ready when appw takes it.
    explicit Cliente(const Servicio& salas) : Player({.rooms = salas}), appw(app()) {}

    void conecta(const std::string& usuario) {
        // The name has to be in place before nuevo, which connects with it. A second call with
        // another name reconnects the same device.
        app().Game.usuario = usuario;
        appw.nuevo([this](const EventoDeSala& evento) { eventos.push_back(describe(evento)); });
        wait(1s);
    }

    void abreLobbyDePrueba() {
        newlobby::nuevo(app(), appw);
        wait(1s);
    }

    Appw appw;
    std::vector<std::string> eventos;
};

TEST(Appw, TwoClientsMeetInOneRoomAndAThirdOpensAnother) {
    const Servicio salas = servicio();
    Cliente ana(salas), beto(salas), cleo(salas);
    // In the steps below beto alone is made to wait, and yet ana must get her events, so the two
    // have to advance together.
    ana.keepPaceWith(beto);

    ana.conecta("ana");
    EXPECT_TRUE(ana.sees("Esperando otro jugador"));
    // Finding no room to join (404), ana creates room 1, joins it and subscribes. The exchange
    // empties her list, so the later check sees just what beto's arrival brings.
    EXPECT_THAT(std::exchange(ana.eventos, {}),
                ElementsAre("connect 0", "joinroomdone 404", "createroomdone 0 1 VuZezezuruza",
                            "joinroomdone 0 1", "suscriberoomdone 2 1"));

    beto.conecta("beto");
    EXPECT_TRUE(beto.sees("comienza el juego"));
    EXPECT_TRUE(ana.sees("Empezo el juego beto Vs. ana"));
    EXPECT_THAT(beto.eventos,
                ElementsAre("connect 0", "joinroomdone 0 1", "userjoinedroom 0 1", "roomupdate 0"));
    EXPECT_THAT(ana.eventos, ElementsAre("userjoinedroom 0 1 beto", "roomupdate 0"));

    // Room 1 already has its two players, so cleo opens room 2 and waits there.
    cleo.conecta("cleo");
    EXPECT_EQ(cleo.eventos.back(), "suscriberoomdone 2 2");

    ana.appw.ajustafinal();
    ana.wait(100ms);
    EXPECT_EQ(leeComoMiron(salas, "1"), platform::RoomResult::NotFound);
    // Once ana has left, her name can be taken again, and beto joins cleo in room 2 under it.
    beto.conecta("ana");
    EXPECT_THAT(beto.eventos, Contains("joinroomdone 0 2")) << "her name is free again";
}

TEST(Newlobby, ATakenNameGainsAnXAndBothPublishAndStartTheGame) {
    const Servicio salas = servicio();
    Cliente ana(salas), beto(salas);
    ana.keepPaceWith(beto);
    ana.abreLobbyDePrueba();
    beto.abreLobbyDePrueba();

    EXPECT_EQ(beto.app().Game.usuario, "probadorX");
    ASSERT_TRUE(salas->find("1"));
    EXPECT_TRUE(salas->find("1")->playing);
    EXPECT_EQ(leeComoMiron(salas, "1"), platform::RoomResult::Forbidden) << "only those in it read it";
    EXPECT_THAT(beto.log(), Contains("owner 0"));
    EXPECT_THAT(ana.log(), Contains(StartsWith("usuario2: ")));
    ana.appw.cliente().getUserInfo("probadorX");
    // There is no room 7 on this service, so the answer is the 404 that the screen reports.
    ana.appw.cliente().getRoomInfo("7");
    ana.wait(100ms);
    EXPECT_EQ(ana.timesLogged("Fulano"), 1);
    EXPECT_TRUE(ana.sees("problme404"));
}

TEST(Newlobby, WhenEveryTestNameIsTakenItConnectsUnderThePlayersOwnId) {
    const Servicio salas = servicio();
    // Held by pointer, so that a growing vector does not move a Cliente whose callback has
    // captured its address. They must live on through the test to keep the names taken.
    std::vector<std::unique_ptr<Cliente>> okupas;
    for (const std::string nombre : {"probador", "probadorX", "probadorXX"}) {
        okupas.push_back(std::make_unique<Cliente>(salas));
        okupas.back()->conecta(nombre);
    }
    Cliente ana(salas);
    ana.app().Game.idusuario = "ana-7";
    ana.abreLobbyDePrueba();
    // One refusal for each of the three test names; the fourth try, under idusuario, succeeds.
    EXPECT_EQ(ana.timesLogged("connect 409"), 3);
    EXPECT_EQ(ana.app().Game.usuario, "ana-7");
    EXPECT_EQ(ana.timesLogged("connect 0"), 1);
}

TEST(Newlobby, GivesUpAfterThreeRefusals) {
    Cliente ana(servicio({"otras", "claves"}));
    ana.abreLobbyDePrueba();
    EXPECT_EQ(ana.timesLogged("connect 401"), 3);
    // The X is added between tries, so three tries end at two of them: probador, probadorX,
    // probadorXX.
    EXPECT_EQ(ana.app().Game.usuario, "probadorXX");
    EXPECT_EQ(ana.count("Falló la conexión: 401"), 1);
}

}  // namespace
}  // namespace legacy::primera
