// Two games against the real server: friends, blocks, the daily gift and the cloud copy.
#include <gmock/gmock.h>

#include "shell/app.hpp"
#include "social/buscaamigos.hpp"
#include "social/textos.hpp"
#include "support/subscriber.hpp"

namespace {

using namespace std::chrono_literals;
using support::Subscriber;

constexpr const char* kCruz = "botones/09.png";

// Each button is waited for before it is pressed, and the pause after it lets the screen settle,
// so a caller may check what it sees straight after the last press.
void pulsa(support::Player& jugador, std::initializer_list<const char*> botones) {
    for (const char* boton : botones) {
        jugador.waitAndPress(boton);
        jugador.wait(1100ms);
    }
}

// Leaves the profile open over the search.
void buscaPorCodigo(Subscriber& jugador, const Subscriber& otro) {
    social::buscaamigos::nuevo(jugador.app());
    jugador.waitFor("BUSCAR");
    // The code's first character is left out, and the rest is entered one key at a time.
    for (const char cifra : social::CodigoJugador(*otro.app().Game.idjugador).substr(1)) {
        jugador.press(std::string(1, cifra));
    }
    pulsa(jugador, {"BUSCAR"});
}

// Must start where the rankings' stone can be pressed. It closes the rankings again, so calls can
// follow one another.
bool figura(support::Player& jugador, const char* ambito, const std::string& nombre) {
    pulsa(jugador, {"botones/11.png", ambito});
    EXPECT_TRUE(jugador.sees("botones/leader3.png"));
    const bool visto = jugador.sees(nombre);
    pulsa(jugador, {kCruz});
    return visto;
}

struct Comunidad : testing::Test {
    // Declared first because both players sign up with it when they are built; it is also
    // destroyed after them.
    server::LocalServer servidor;
    Subscriber ana{servidor, "Ana María"};
    Subscriber beto{servidor, "Beto"};
};

TEST_F(Comunidad, ARequestByCodeMakesFriendsOnceItIsAccepted) {
    buscaPorCodigo(ana, beto);
    EXPECT_TRUE(ana.sees("Beto"));
    pulsa(ana, {"btnchiquito1.png", "Cool!", kCruz});
    // A request alone must not make them friends, so Beto is still missing from Ana's friends
    // here.
    EXPECT_FALSE(figura(ana, "Solo Amigos", "BETO"));

    pulsa(beto, {"botones/21.png", "botones/10.png"});
    EXPECT_TRUE(beto.sees("(0) No Leidos."));
    pulsa(beto, {kCruz});

    pulsa(ana, {"botones/21.png"});
    EXPECT_TRUE(ana.sees("Solicitud de Amistad Aceptada!"));
    EXPECT_TRUE(ana.seesPart("Beto Aceptó tu solicitud"));
    // The inbox is closed and opened again to show that the message stays read.
    pulsa(ana, {"botones/13.png", kCruz, "botones/21.png"});
    EXPECT_TRUE(ana.sees("Has leido todos tus Mensajes!"));
    pulsa(ana, {kCruz});

    EXPECT_TRUE(figura(ana, "Solo Amigos", "BETO"));
    // The rankings show names in capitals, but the accented letter stays small, hence this
    // spelling.
    EXPECT_TRUE(figura(beto, "Solo Amigos", "ANA MARíA"));
}

TEST_F(Comunidad, ABlockedFriendLeavesTheRankingsUntilUnblocked) {
    ana.befriend(beto);
    pulsa(ana, {"botones/11.png", "BETO", "btnchiquito3.png"});
    EXPECT_TRUE(ana.sees("Usuario Bloqueado"));
    pulsa(ana, {"Cool!", kCruz});
    EXPECT_FALSE(figura(ana, "TODOS", "BETO"));

    pulsa(ana, {"botones/18.png", "Usuarios Bloqueados", "Beto"});
    EXPECT_TRUE(ana.sees("Usuario Desbloqueado"));
    pulsa(ana, {"Cool!", "Usuarios Bloqueados"});
    EXPECT_TRUE(ana.sees("¡NO TIENES JUGADORES BLOQUEADOS!"));
    pulsa(ana, {"Está Bien!", kCruz});
    EXPECT_TRUE(figura(ana, "TODOS", "BETO"));
}

TEST_F(Comunidad, TheServerRemembersASilenceAndTakesAReport) {
    buscaPorCodigo(ana, beto);
    // BUSCAR opens the profile again without the code being typed a second time.
    pulsa(ana, {"btnchiquito2.png", "Cool!", "BUSCAR", "btnchiquito2.png"});
    EXPECT_TRUE(ana.sees("Ya Está Silenciado"));
    pulsa(ana, {"ACTIVAR", "Cool!", "BUSCAR", "btnchiquito4.png", "Tácticas Abusivas"});
    EXPECT_TRUE(ana.sees("Usuario REPORTADO"));
    // at() throws when the key is missing, so the entry has to stay in the record with the value
    // false, not be erased.
    EXPECT_FALSE(ana.app().Game.usuariossilenciados.at(beto.id()));
}

// The settings' list is the server's, so it shows whether the record and the server still agree.
bool listaDeSilenciados(Subscriber& jugador, const std::string& nombre) {
    pulsa(jugador, {"botones/18.png", "Silenciados"});
    const bool listado = jugador.sees(nombre);
    pulsa(jugador, {"Está Bien!", kCruz});
    return listado;
}

TEST_F(Comunidad, AnUnSilenceCountsOnlyWhenTheServerHasIt) {
    buscaPorCodigo(ana, beto);
    pulsa(ana, {"btnchiquito2.png", "Cool!", "BUSCAR", "btnchiquito2.png"});
    // The server goes away after the silence is stored and before it is lifted, so the request to
    // lift it has to fail.
    servidor.stop();
    pulsa(ana, {"ACTIVAR"});
    EXPECT_TRUE(ana.seesPart("No pudimos activar"));
    // The server must be back before the list is opened below, because that list comes from it.
    servidor.start();
    pulsa(ana, {"Entendido", kCruz, kCruz});
    // After the failure the record still says silenced, and the next line checks that the server
    // says the same.
    EXPECT_TRUE(ana.app().Game.usuariossilenciados.at(beto.id()));
    EXPECT_TRUE(listaDeSilenciados(ana, "Beto"));

    // The same steps with the server running: now both the record and the server's list drop Beto.
    buscaPorCodigo(ana, beto);
    pulsa(ana, {"btnchiquito2.png", "ACTIVAR", "Cool!", kCruz});
    EXPECT_FALSE(ana.app().Game.usuariossilenciados.at(beto.id()));
    EXPECT_FALSE(listaDeSilenciados(ana, "Beto"));
}

TEST_F(Comunidad, TheDailyGiftIsPaidOnceEvenWithTwoDevicesAtIt) {
    Subscriber tableta(servidor, "Ana María", {}, Subscriber::Account::Existing);
    // The tablet opens the gift before Ana claims it, so its screen still offers a gift that is
    // gone by the time it presses RECLAMAR.
    pulsa(tableta, {"Listo!", "botones/06.png"});

    pulsa(ana, {"botones/06.png", "RECLAMAR", "GRACIAS", "botones/06.png"});
    EXPECT_EQ(ana.app().Game.coronas, 16'000);
    EXPECT_TRUE(ana.seesPart("DEBES ESPERAR"));

    pulsa(tableta, {"RECLAMAR"});
    EXPECT_TRUE(tableta.sees("UPS!"));
    // The refused claim adds nothing here: the tablet stays at 1000 while Ana's game has reached
    // 16,000.
    EXPECT_EQ(tableta.app().Game.coronas, 1000);
}

TEST_F(Comunidad, ANewDeviceRestoresTheCloudCopy) {
    const Subscriber vieja(servidor, "Cleo",
                           {.record = R"({"bienvenida":true,"xp":9000,"nivel":4,"pistas":8})"});

    Subscriber nueva(servidor, "Cleo", {}, Subscriber::Account::Existing);
    pulsa(nueva, {"NUESTRA NUBE", "SI", "Listo!"});
    // The values are checked in a game started anew, so a restore that lived only in memory would
    // not pass.
    nueva.restartAfterCrash();
    nueva.wait(7s);

    const shell::Registro& Game = nueva.app().Game;
    // Comparing the id as well shows that the new device holds the old account and not merely
    // equal numbers.
    EXPECT_EQ(std::tuple(Game.xp, Game.nivel, Game.pistas, nueva.id()), std::tuple(9000, 4, 8, vieja.id()));
    EXPECT_FALSE(nueva.sees("DATOS USUARIO"));
    EXPECT_TRUE(figura(nueva, "TODOS", "CLEO"));
}

TEST_F(Comunidad, SigningInFromTheRankingsReopensThem) {
    support::Player cleo({.record = R"({"bienvenida":true})", .server = servidor.url()});
    cleo.wait(7s);
    // The sign-in is cancelled once and opened again, so the rankings must survive a cancelled
    // form too.
    for (const char* boton : {"botones/11.png", "  Inicia Sesión", "Cancelar", "  Inicia Sesión", "Nombre"}) {
        cleo.waitAndPress(boton);
    }
    cleo.type("Cleo");
    cleo.press("Contraseña");
    cleo.type("otra clave larga");
    for (const char* boton : {"Crear cuenta", "Listo!"}) cleo.waitAndPress(boton);
    cleo.waitFor("BETO");
    // Exactly one copy: the rankings must not have been opened on top of the earlier ones.
    EXPECT_EQ(cleo.count("TODOS"), 1);
    cleo.waitAndPress(kCruz);
    cleo.waitFor("modosolitario.png");
}

// Her record names an account that this server does not have.
struct SinSesion : testing::Test {
    void entra(const char* boton) {
        cleo.waitAndPress("Nombre");
        cleo.type("Cleo");
        cleo.press("Contraseña");
        cleo.type("otra clave larga");
        pulsa(cleo, {boton});
    }

    server::LocalServer servidor;
    support::Player cleo{{.record = R"({"bienvenida":true,"idusuario":"1000000099","xp":9000})",
                          .server = servidor.url(),
                          .chat = servidor.chatAddress()}};
};

TEST_F(SinSesion, ACancelledRenewalComesBackOnlyForWhatThePlayerAsks) {
    cleo.wait(7s);
    pulsa(cleo, {"Cancelar"});
    // A call that no press of the player has caused. After the cancelled sign-in it must not bring
    // the form back, whereas opening the inbox below does.
    cleo.app().servermanager.updateLeaderboard(9000);
    cleo.wait(1s);
    EXPECT_FALSE(cleo.sees("Crear cuenta"));

    pulsa(cleo, {"botones/21.png", "Cancelar"});
    EXPECT_TRUE(cleo.seesPart("no pudimos conectar"));
}

TEST_F(SinSesion, ALostAccountIsChangedOnlyWhenThePlayerAgreesAndTheProgressStays) {
    cleo.wait(7s);
    entra("Crear cuenta");
    pulsa(cleo, {"AHORA NO"});
    // Declining the change keeps the old id in the record, although the new account has just been
    // created.
    EXPECT_EQ(cleo.app().Game.idusuario, "1000000099");

    cleo.restart();
    cleo.wait(7s);
    // Uses the account created before the restart, so this time it signs in instead of creating
    // one.
    entra("Entrar");
    pulsa(cleo, {"CAMBIAR"});
    entra("Entrar");
    pulsa(cleo, {"Listo!"});
    // The experience from the old record has to outlast the change of account.
    EXPECT_EQ(cleo.app().Game.xp, 9000);
    EXPECT_TRUE(figura(cleo, "TODOS", "CLEO"));
}

}  // namespace
