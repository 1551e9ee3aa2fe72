#include "legacy/primera/appw.hpp"

#include <gmock/gmock.h>

#include "legacy/primera/newlobby.hpp"
#include "support/player.hpp"

namespace legacy::primera {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

platform::RoomKeys claves() {
    return clavesDeSalas(platform::Settings::load());
}

// A device of its own on a shared room service.
struct Cliente : support::Player {
    explicit Cliente(platform::RoomService& servicio) : appw(app(), servicio) {}

    void conecta(const std::string& usuario) {
        app().Game.usuario = usuario;
        appw.nuevo([this](const EventoDeSala& evento) { eventos.push_back(describe(evento)); });
        wait(100ms);
    }

    void abreLobbyDePrueba() {
        newlobby::nuevo(app(), appw);
        wait(100ms);
    }

    Appw appw;
    std::vector<std::string> eventos;
};

TEST(Appw, TwoClientsMeetInOneRoomAndAThirdOpensAnother) {
    platform::RoomService servicio(claves());
    Cliente ana(servicio), beto(servicio), cleo(servicio);
    ana.keepPaceWith(beto);

    ana.conecta("ana");
    EXPECT_TRUE(ana.sees("Esperando otro jugador"));
    EXPECT_THAT(std::exchange(ana.eventos, {}),
                ElementsAre("connect 0", "joinroomdone 404", "createroomdone 0 1 VuZezezuruza",
                            "joinroomdone 0 1", "suscriberoomdone 2 1"));

    beto.conecta("beto");
    EXPECT_TRUE(beto.sees("comienza el juego"));
    EXPECT_TRUE(ana.sees("Empezo el juego beto Vs. ana"));
    EXPECT_THAT(beto.eventos,
                ElementsAre("connect 0", "joinroomdone 0 1", "userjoinedroom 0 1", "roomupdate 0"));
    EXPECT_THAT(ana.eventos, ElementsAre("userjoinedroom 0 1 beto", "roomupdate 0"));

    cleo.conecta("cleo");
    EXPECT_EQ(cleo.eventos.back(), "suscriberoomdone 2 2");

    ana.appw.ajustafinal();
    EXPECT_EQ(servicio.info("1").result, platform::RoomResult::NotFound);
    EXPECT_EQ(servicio.findUser("ana"), nullptr);
}

TEST(Newlobby, ATakenNameGainsAnXAndBothPublishAndStartTheGame) {
    platform::RoomService servicio(claves());
    Cliente ana(servicio), beto(servicio);
    ana.keepPaceWith(beto);
    ana.abreLobbyDePrueba();
    beto.abreLobbyDePrueba();

    EXPECT_EQ(beto.app().Game.usuario, "probadorX");
    EXPECT_TRUE(servicio.info("1").room.playing);
    EXPECT_THAT(beto.log(), Contains("owner 0"));
    EXPECT_THAT(ana.log(), Contains(StartsWith("usuario2: ")));
    ana.appw.cliente().getUserInfo("probadorX");
    ana.appw.cliente().getRoomInfo("7");
    ana.wait(100ms);
    EXPECT_EQ(ana.timesLogged("Fulano"), 1);
    EXPECT_TRUE(ana.sees("problme404"));
}

TEST(Newlobby, GivesUpAfterThreeRefusals) {
    platform::RoomService servicio({"otras", "claves"});
    Cliente ana(servicio);
    ana.abreLobbyDePrueba();
    EXPECT_EQ(ana.timesLogged("connect 401"), 3);
    EXPECT_EQ(ana.app().Game.usuario, "probadorXX");
    EXPECT_EQ(ana.count("Falló la conexión: 401"), 1);
}

}  // namespace
}  // namespace legacy::primera
