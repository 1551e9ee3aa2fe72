/*
 * Checks what the game sends to its server and what it does with the answers. porElCable captures
 * the bytes of one request over a real loopback socket, which lets the first tests compare path,
 * query, headers and body exactly. The ConSesion tests use scripted replies instead, and follow
 * their effect on the record, on the wait clock that blocks touches and on the picture files.
 */
#include <gmock/gmock.h>

#include "shell/app.hpp"
#include "support/loopback.hpp"
#include "support/player.hpp"

namespace shell {
namespace {

using support::Loopback;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// What a real socket receives when a game that has not been started up sends one request.
std::string porElCable(const std::function<void(App&)>& pide) {
    // Locals are destroyed in reverse order, so the server and the data folder, declared first,
    // outlive the platform and the app that use them.
    Loopback servidor({Loopback::reply(200, "1")});
    const server::TemporaryFolder datos;
    platform::PlatformOptions opciones{
        .settings = platform::Settings::load(), .dataDir = datos.path(), .log = [](auto) {}};
    // Has to be set before the options are moved into the platform.
    opciones.settings.useServer(servidor.url(""));
    platform::Platform plataforma(std::move(opciones));
    App app(plataforma);
    app.Game.idusuario = "7";
    app.Game.nombre = "José Pérez";

    // The request only starts here; polling until the platform is idle sends it and takes in the
    // reply, after which the server holds the full text.
    pide(app);
    while (plataforma.busy()) plataforma.poll();
    return servidor.requests().at(0);
}

TEST(ServerManager, UpdatePutsTheWholeRecordAndNoValueCanAddAParameter) {
    std::string registro;
    const std::string peticion = porElCable([&](App& app) {
        app.Game.xp = 600;
        // The "&" must arrive as %26. Left as it is, it would end pushtoken and add a second xp=9
        // to the query.
        app.Game.pushToken = "a-b_c:d&xp=9";
        // Taken inside the callback, because the app is gone once porElCable returns, and before
        // the request, so it is the text the body must match.
        registro = escribeRegistro(app.Game);
        app.servermanager.update(app.servermanager.parametrosLogin(600));
    });
    EXPECT_THAT(peticion,
                AllOf(StartsWith("PUT /vuzezezuruza/php/update.php?db=vuzezezuruza&"),
                      HasSubstr("&nombre=Jos%C3%A9+P%C3%A9rez&sobreescribe=no&idlogueo=7&otroxp=600"
                                "&ganados=0&perdidos=0&xp=600&otroxp=600&pushtoken=a-b_c:d%26xp=9 HTTP"),
                      HasSubstr("\r\nContent-Type: application/json\r\n"),
                      HasSubstr("\r\nfilename: upl.json\r\n"), EndsWith("\r\n\r\n" + registro)));
}

TEST(ServerManager, ScriptsArePostedWithAnEmptyBodyToTheirExactPath) {
    // The double slash is part of the expected path and must not be collapsed.
    EXPECT_THAT(porElCable([](App& app) { app.servermanager.getReward({}); }),
                AllOf(StartsWith("POST /vuzezezuruza/php//getreward.php?db=vuzezezuruza&idlogueo=7 HTTP"),
                      HasSubstr("\r\nContent-Length: 0\r\n"), EndsWith("\r\n\r\n")));
    // The "&desde=1" inside the id stays in the id as %26desde=1, so the single real desde is the
    // player's own 7.
    EXPECT_THAT(
        porElCable([](App& app) { app.servermanager.getPerfil("9&desde=1", {}); }),
        StartsWith(
            "POST /vuzezezuruza/php/versus/getperfil.php?db=vuzezezuruza&id=9%26desde=1&desde=7 HTTP"));
}

class ConSesion : public testing::Test {
protected:
    support::Player ana{{.record = R"({"idusuario":"7"})"}};
    App& app = ana.app();
};

TEST_F(ConSesion, PreferencesCountAsSentOnlyAfterA2xx) {
    // 500 goes first: once the 200 has set the mark, a later failure could not show that it leaves
    // it unset.
    for (const int status : {500, 200}) {
        ana.web.reply("preferencias.php", {.status = status});
        app.servermanager.updatePreferencias();
        ana.wait(100ms);
        EXPECT_EQ(app.Game.mandopreferencias.has_value(), status == 200);
    }
    EXPECT_EQ(app.Game.preferencias, std::vector<int>(10, 0));
}

TEST_F(ConSesion, AWinWithoutABetOrAMatchIdNamesOnlyThePlayersIds) {
    app.servermanager.AnotaScoreMultiplayer({.idjugador2 = "8"});
    ana.wait(100ms);
    // Matching the end of the URL shows that nothing about a bet or a match follows the two ids.
    EXPECT_THAT(ana.web.last("updateresultado.php").url, EndsWith("&idjugador1=7&idjugador2=8"));
}

TEST_F(ConSesion, TheWaitClockStaysUntilEveryRequestThatRaisedItIsAnswered) {
    // Holds the two "get" requests unanswered so they can be released one by one.
    ana.web.hold("versus/get");
    app.servermanager.getMensajes({});
    app.servermanager.GetBloqueados({});
    app.servermanager.enviaMensaje({.hacia = "8", .tipo = MensajeBuzon::Tipo::AmigoConectado});
    ana.wait(200ms);
    EXPECT_EQ(ana.count("reloj0.png"), 20);

    // An error counts as an answer too, but one request is still pending. The welcome's button
    // serves as the probe: its press is swallowed until the clock goes.
    ana.web.release("getmensajes.php", {.error = true});
    ana.wait(50ms);
    ana.press("Empezar a Jugar!");
    EXPECT_FALSE(app.Game.bienvenida);

    ana.web.release("getusuariosbloqueados.php");
    ana.wait(50ms);
    ana.press("Empezar a Jugar!");
    EXPECT_TRUE(app.Game.bienvenida);
}

TEST_F(ConSesion, OnlyARealPictureUnderASafeIdBecomesAPhoto) {
    const std::string png = *app.plataforma.files.read("icono.png", platform::Folder::Resources);
    ana.web.answer("/picture", png);
    ana.web.answer("/v6.0/texto/", "<html>");
    ana.web.reply("/v6.0/error/", {.status = 404, .body = png});
    // "bueno" gets a picture, "texto" a 200 that is no image, "error" a real image under a 404.
    // The last three ids must not lead to a request, hence three requests for six ids.
    for (const char* id : {"bueno", "texto", "error", "../fuera", "a/b", ""})
        app.MASTER.fotos.pon(app.stage, {.id = id});
    ana.wait(100ms);

    EXPECT_EQ(ana.web.count("/picture?type=normal"), 3);
    EXPECT_TRUE(ana.sees("fbpic/bueno.png"));
    EXPECT_FALSE(app.MASTER.fotos.EXISTEARCHIVO("fbpic/texto.png"));
    EXPECT_FALSE(app.MASTER.fotos.EXISTEARCHIVO("fbpic/error.png"));
}

}  // namespace
}  // namespace shell
