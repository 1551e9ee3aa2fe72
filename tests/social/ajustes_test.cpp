/*
 * Checks the settings panel: preferences, the volume panel above it, and the lists of silenced and
 * blocked players. The fixture starts from a signed-in player on the menu, forgets the start-up
 * requests so that counts begin at zero, and opens the panel. Preferences change locally at once
 * and are sent on closing, whereas lifting a silence waits for the server's agreement.
 */
#include "social/apartados.hpp"
#include "social/fixture.hpp"

namespace social::test {
namespace {

constexpr const char* kAbrir = "botones/18.png";
constexpr const char* kInvitaciones = "Al recibir una invitación a jugar.";

// Rows run from 1, so usuarios(2) gives "j1" and "j2". Starting from an array keeps data a list
// even for 0.
std::string usuarios(int cuantos) {
    json filas = json::array();
    for (int i = 1; i <= cuantos; ++i)
        filas.push_back({{"idlogueo", i}, {"nombre", "j" + std::to_string(i)}});
    return json{{"data", filas}}.dump();
}

struct Ajustes : EnElMenu {
    Ajustes() {
        web.forgetRequests();
        pulsa(kAbrir);
    }
};

TEST_F(Ajustes, PreferencesGoToTheServerAtClosingIfOneWasTouched) {
    // Closing and reopening untouched must send nothing, which the count of 0 below confirms.
    pulsa(kCruz);
    pulsa(kAbrir);
    // This drag starts on the preference and sets it at touch-down. The next one merely ends there
    // and must not count, or the value would be switched back to 0.
    ana.drag(sitio(kInvitaciones), {5, 5});
    EXPECT_EQ(ana.count("gestos_5.png"), 1);
    ana.drag({5, 5}, sitio(kInvitaciones));
    EXPECT_EQ(web.count("preferencias.php"), 0);

    pulsa(kCruz);
    EXPECT_EQ(app.Game.preferencias, (std::vector{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(web.count("preferencias.php"), 1);
    EXPECT_EQ(web.last("preferencias.php").param("invitacionajuego"), "1");
}

TEST_F(Ajustes, AGuestKeepsPreferencesOnTheDevice) {
    pulsa(kCruz);
    // Clearing the record signs the player out. The panel is closed first and reopened after, so
    // that it is built for a guest.
    app.Game = {};
    pulsa(kAbrir);
    EXPECT_FALSE(ana.sees("Silenciados"));
    pulsa(kInvitaciones);
    pulsa(kCruz);
    EXPECT_EQ(app.Game.preferencias->at(1), 1);
    EXPECT_EQ(web.count("preferencias.php"), 0);
}

TEST_F(Ajustes, TheVolumePanelCoversTheSettingsAndClosesAlone) {
    // Found now, while the volume panel does not yet cover it, and tapped later to prove that the
    // touch does not pass through.
    const Vec preferencia = sitio(kInvitaciones) - Vec{0, 20};
    pulsa("botones/22.png");
    // Both rows use the same names and the lookup finds the music's, so the effects' row is
    // reached 50 higher.
    const double efectos = sitio("30").y - 50;
    ana.tap({sitio("30").x, efectos});
    ana.tap({sitio("Apagar").x, sitio("Apagar").y - 50});
    EXPECT_EQ(std::tuple(app.Game.maxefectos, app.Game.sonido), std::tuple(0.3, false));
    EXPECT_EQ(std::tuple(app.Game.maxmusica, app.Game.musica), std::tuple(1.0, true));
    ana.tap(preferencia);

    pulsa(kCruz);
    EXPECT_FALSE(ana.sees("Controla el Volumen"));
    // The effects are off by now, so the button switches them on instead of opening the panel.
    pulsa("botones/22.png");
    EXPECT_TRUE(app.Game.sonido);
    EXPECT_FALSE(ana.sees("Controla el Volumen"));
    pulsa(kCruz);
    EXPECT_FALSE(ana.sees("Ajustes"));
    // Still 0, so the tap on the covered preference changed nothing.
    EXPECT_EQ(web.count("preferencias.php"), 0);
}

TEST_F(Ajustes, ALongListScrollsAndASilenceIsLiftedOnlyWhenTheServerAgrees) {
    // Gives the local record a silence that a failed request must leave in place.
    app.Game.usuariossilenciados["8"] = true;
    web.answer("getusuariossilenciados.php", usuarios(8));
    pulsa("Silenciados");
    EXPECT_FALSE(ana.sees("j8"));
    // j8 starts out of view; the list is dragged up by four rows and given 2 s to settle.
    ana.drag(sitio("j5"), sitio("j1"));
    ana.wait(2s);
    for (const Mala& mala : kFallos) {
        web.reply("usuariosilenciado.php", mala.reply);
        pulsa("j8");
        pulsa("Entendido");
        EXPECT_TRUE(app.Game.usuariossilenciados["8"]) << mala.nombre;
    }
    web.answer("usuariosilenciado.php", "1");
    pulsa("j8");
    pulsa("Cool!");
    EXPECT_EQ(web.last("usuariosilenciado.php").param("decision"), "no");
    EXPECT_FALSE(app.Game.usuariossilenciados["8"]);
    EXPECT_FALSE(ana.sees("Usuarios Silenciados"));
}

TEST_F(Ajustes, BadRepliesLeaveAListThatCanBeClosed) {
    for (const auto& [boton, error] :
         {std::pair{"Silenciados", "has silenciado"}, {"Usuarios Bloqueados", "has bloqueado"}}) {
        for (const Mala& mala : {kFallos[0], kFallos[1], kNoEsJson, kOtrosTipos, kSinFilas}) {
            SCOPED_TRACE(mala.nombre);
            // The prefix matches the scripts of both lists, so one reply serves either button.
            web.reply("getusuarios", mala.reply);
            pulsa(boton);
            // A list whose rows are all unusable counts as empty; the other bad replies show the
            // error text.
            EXPECT_TRUE(ana.seesPart(mala.nombre == kSinFilas.nombre ? "¡NO TIENES JUGADORES" : error));
            pulsa("Está Bien!");
            EXPECT_FALSE(ana.sees("Está Bien!"));
        }
    }

    web.hold("getusuarios");
    const Group popup = app.stage.group();
    abreBloqueados(app, popup);
    // The popup goes before its reply comes. The late answer must still take the clock down, but
    // draw no rows.
    popup.remove();
    web.release("getusuarios", {.body = usuarios(1)});
    ana.wait(100ms);
    EXPECT_TRUE(sinReloj());
    EXPECT_FALSE(ana.sees("j1"));
}

}  // namespace
}  // namespace social::test
