/*
 * Covers the player profile popup, the search that opens it by code and the friend tiles. A
 * profile is opened on a canned getperfil.php reply, its buttons are pressed in order, and the
 * outcome is read from the screen, the requests sent and the stored mute list. Requests are
 * forgotten once the popup is open, so later counts hold only what the taps caused.
 */
#include "social/perfil.hpp"

#include "social/buscaamigos.hpp"
#include "social/fixture.hpp"
#include "social/generaamigos.hpp"

namespace social::test {
namespace {

constexpr const char* kCuadro = "cuadradoperfil0.png";

// Builds a server reply whose numbers are deliberately part strings, part integers, and whose file
// is JSON inside a string. The one argument fills all three relations, so a player is friend,
// muted and blocked together or none of them.
json beto(const json& relaciones = json::array()) {
    const json fila{{"idlogueo", "9"},   {"nombre", "Beto"},
                    {"ganados", "3"},    {"perdidos", 2},
                    {"coronas", 25'000}, {"file", R"({"palabrasvistas":1234,"xp":9000,"nivel":4})"}};
    return {
        {"data", {fila}}, {"sonamigos", relaciones}, {"silenciado", relaciones}, {"bloqueado", relaciones}};
}

struct Perfil : EnElMenu {
    Group abre(const Reply& respuesta) {
        web.reply("getperfil.php", respuesta);
        const Group popup = perfil::nuevo(app, "9");
        ana.wait(500ms);
        // Drops the profile request itself, which would otherwise be mixed with those of the
        // buttons.
        web.forgetRequests();
        return popup;
    }
    Group muestra(const json& perfil) { return abre({.body = perfil.dump()}); }
};

TEST_F(Perfil, ShowsTheRowAndItsRecordOrZerosWithoutOne) {
    muestra(beto());
    // 1,239 is the 1234 words of the file plus 5, which matches the 3 wins and 2 losses of the
    // row.
    EXPECT_THAT(ana.texts(), testing::IsSupersetOf({"Beto", "Ha visto 1,239 palabras.", "Victorias: 3",
                                                    "Derrotas: 2", "XP: 9000", "Nivel: 4", "25,000"}));
    json roto = beto();
    // An unreadable file costs only its own figures: xp and level fall to 0 and the word count to
    // the 5 from the row.
    roto["data"][0]["file"] = "{";
    muestra(roto);
    EXPECT_THAT(ana.texts(), testing::IsSupersetOf({"Ha visto 5 palabras.", "XP: 0", "Nivel: 0"}));
}

TEST_F(Perfil, BadRepliesLeaveAPopupThatCanBeClosed) {
    const std::pair<Mala, const char*> casos[]{{kFallos[0], "No pudimos obtener"},
                                               {kFallos[1], "No pudimos obtener"},
                                               {kNoEsJson, nullptr},
                                               {kOtrosTipos, "Usuario No encontrado!"},
                                               {kSinFilas, "Usuario No encontrado!"}};
    for (const auto& [mala, texto] : casos) {
        SCOPED_TRACE(mala.nombre);
        const Group popup = abre(mala.reply);
        // A null text means that no particular message is expected; the popup must still close.
        EXPECT_TRUE(!texto || ana.seesPart(texto));
        // Without a profile there is nobody to act on, so the action buttons must be absent.
        EXPECT_FALSE(ana.sees("BLOQUEAR"));
        pulsa(kCruz);
        EXPECT_FALSE(popup);
    }

    // The reply is held back until the popup is gone, and must then neither draw the profile nor
    // fail.
    web.hold("getperfil.php");
    perfil::nuevo(app, "9").remove();
    web.release("getperfil.php", {.body = beto().dump()});
    ana.wait(100ms);
    EXPECT_TRUE(sinReloj());
    EXPECT_FALSE(ana.sees("Beto"));
}

TEST_F(Perfil, AnActionTakesEffectOnlyWhenTheServerAgrees) {
    // One action: the starting relation, the buttons to press in order, the script and parameter
    // expected, and the words shown on success and failure. An empty silenciado means the action
    // leaves the stored mute as it was.
    struct Caso {
        bool relacionados;
        std::vector<std::string> botones;
        const char* script;
        std::pair<const char*, const char*> parametro;
        const char* exito;
        const char* error;
        std::optional<bool> silenciado;
    };
    const Caso casos[]{
        {false, {"btnchiquito1.png"}, "solicitudamistad", {"nombre", "Ana"}, "Solicitud Enviada", "enviar"},
        {false,
         {"btnchiquito2.png"},
         "usuariosilenciado",
         {"decision", "si"},
         "Usuario Silenciado",
         "silenciar",
         true},
        {true,
         {"btnchiquito2.png", "ACTIVAR"},
         "usuariosilenciado",
         {"decision", "no"},
         "Usuario Activado",
         "activar",
         false},
        {false,
         {"btnchiquito3.png"},
         "usuariobloqueado",
         {"decision", "si"},
         "Usuario Bloqueado",
         "bloquear"},
        {true,
         {"btnchiquito3.png", "DESBLOQUEAR"},
         "usuariobloqueado",
         {"decision", "no"},
         "Usuario Desbloqueado",
         "desbloquear"},
        {false,
         {"btnchiquito4.png", "Obsceno"},
         "usuarioreportado",
         {"motivo", "Obsceno"},
         "Usuario REPORTADO",
         "reportar"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.exito);
        const auto intenta = [&](const Reply& respuesta) {
            // The local mute and the server's relation start out in agreement, so a change seen
            // afterwards comes from the action alone.
            app.Game.usuariossilenciados = {{"9", caso.relacionados}};
            const Group popup = muestra(beto(caso.relacionados ? json{1} : json::array()));
            // Set after the profile has opened and before the first button is pressed.
            web.reply(caso.script, respuesta);
            for (const std::string& boton : caso.botones) pulsa(boton);
            return popup;
        };
        for (const Mala& mala : kFallos) {
            const Group popup = intenta(mala.reply);
            EXPECT_TRUE(ana.seesPart(std::string("No pudimos ") + caso.error));
            // The mute is stored only on success. For the first mute case it is still false here
            // and becomes true after the reply "1".
            EXPECT_EQ(app.Game.usuariossilenciados["9"], caso.relacionados);
            pulsa("Entendido");
            // A failure leaves the profile open for another try, so it is removed by hand before
            // the next attempt.
            EXPECT_TRUE(popup);
            popup.remove();
        }
        // A body of "1" is the server's agreement, and it closes the profile.
        EXPECT_FALSE(intenta({.body = "1"}));
        EXPECT_TRUE(ana.sees(caso.exito));
        EXPECT_EQ(web.last(caso.script).param("hacia"), "9");
        EXPECT_EQ(web.last(caso.script).param(caso.parametro.first), caso.parametro.second);
        EXPECT_EQ(app.Game.usuariossilenciados["9"], caso.silenciado.value_or(caso.relacionados));
    }
}

TEST_F(Perfil, SomeTapsSendNothing) {
    // Null relations, unlike empty lists, leave it unknown how the two players stand, so these
    // three buttons open nothing.
    muestra(beto(nullptr));
    for (const char* boton : {"btnchiquito1.png", "btnchiquito2.png", "btnchiquito3.png"}) pulsa(boton);
    EXPECT_FALSE(ana.sees("papiro.png"));

    // With relations present, cancelling sends nothing, and asking for a friendship that exists
    // only shows a message.
    muestra(beto({1}));
    for (const char* boton :
         {"btnchiquito3.png", "Cancelar", "btnchiquito4.png", "CANCELAR", "btnchiquito1.png"})
        pulsa(boton);
    EXPECT_TRUE(ana.sees("Ya son Amigos"));
    pulsa("Entendido");

    // The player now has the id of the profile on show, so reporting it is refused.
    app.Game.idusuario = "9";
    pulsa("btnchiquito4.png");
    EXPECT_TRUE(ana.sees("OOPPS!"));
    EXPECT_EQ(web.count("versus/"), 0);
}

TEST_F(Perfil, TheSearchRefusesAShortCodeAndStaysUnderWhatItFinds) {
    buscaamigos::nuevo(app);
    // The search must finish opening although the manager's pending work is cancelled.
    app.manager.cancelAll();
    ana.wait(700ms);
    EXPECT_TRUE(ana.sees("TU ID UNICO ES: #0012125000"));
    // This key erases the last digit. Here the entry is empty, so there is nothing to take away.
    ana.press("titulotienda.png");
    for (const char cifra : std::string("001257509")) ana.press({cifra});
    // Erases the final 9, leaving 00125750. Eight digits hold no number between the four leading
    // and four trailing ones, so the code is refused.
    ana.press("titulotienda.png");
    pulsa("BUSCAR");
    EXPECT_TRUE(ana.sees("ID Incorrecto"));
    ana.wait(2500ms);
    EXPECT_FALSE(ana.sees("ID Incorrecto"));

    // Two zeros complete 0012575000, whose middle part is 57.
    for (const char* boton : {"0", "0", "BUSCAR"}) pulsa(boton);
    EXPECT_EQ(web.last("getperfilporid.php").param("id"), "57");
    // The first cross closes only what the search opened; the search below still holds its code.
    // The second closes the search.
    pulsa(kCruz);
    EXPECT_TRUE(ana.sees("0012575000"));
    pulsa(kCruz);
    EXPECT_FALSE(ana.sees(kCuadro));
}

TEST_F(Perfil, TheSearchTakesDigitsAndBackspaceFromTheKeyboard) {
    buscaamigos::nuevo(app);
    app.manager.cancelAll();
    ana.wait(700ms);
    ana.forgetLog();
    // Eleven digits and a letter: the x is ignored and Backspace removes the 9, leaving
    // 0012575000.
    ana.type("00125750009x");
    ana.pilot().type(platform::TextInput::Key::Backspace);
    ana.wait(500ms);
    EXPECT_TRUE(ana.sees("0012575000"));
    // One key sound for each digit typed and none for the x; Backspace has its own.
    EXPECT_EQ(ana.timesLogged("SONIDO 9"), 11);
    EXPECT_EQ(ana.timesLogged("SONIDO 46"), 1);

    pulsa("BUSCAR");
    EXPECT_EQ(web.last("getperfilporid.php").param("id"), "57");
}

TEST_F(EnElMenu, FriendTilesFillRowsOfFiveAndKnowTheirNumber) {
    const Group lista = app.stage.group();
    GeneraAmigos amigos(app);
    std::vector<int> retados;
    amigos.CBACK = [&](int id) { retados.push_back(id); };
    for (int i = 1; i <= 6; ++i) amigos.nuevo(lista, {.idlogueo = "5", .nombre = "maria jose"}, "");
    // Five tiles run from x 24 to 264 in steps of 60 at y 88, so the sixth opens a second row 90
    // lower.
    EXPECT_EQ(sitio("botones/25.png"), Vec(24, 178));
    EXPECT_THAT(web.last().url, testing::Not(testing::HasSubstr("v6.0")));
    ana.press("botones/25.png");
    ana.tap({264, 88});

    lista.clear();
    // After the list is emptied, set() starts the count again: the next tile takes the first place
    // and the number 1.
    amigos.set();
    amigos.nuevo(lista, {.idlogueo = "5"}, "");
    ana.tap({24, 88});
    EXPECT_THAT(retados, testing::ElementsAre(6, 5, 1));
}

}  // namespace
}  // namespace social::test
