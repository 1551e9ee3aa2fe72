/*
 * Plays the message inbox as a user would: a canned reply is set for getmensajes.php, the popup is
 * opened, and buttons are tapped at positions read off the screen. Results are checked both in
 * what is still drawn and in the requests that went out. The reply has to be in place before the
 * popup opens, because opening it is what asks for the list.
 */
#include "social/mensajes.hpp"

#include "social/fixture.hpp"

namespace social::test {
namespace {

constexpr const char* kScript = "getmensajes.php";
constexpr const char* kAceptar = "botones/10.png";
// Row 2 is the friendship request, sent by 9. Its tipo is a string while the other rows use
// numbers, so both forms have to be read alike.
constexpr const char* kTres = R"({"data":[{"id":1,"desde":"0","tipo":1,"titulo":"uno"},
    {"id":2,"desde":"9","tipo":"2","titulo":"dos"}, {"id":3,"desde":"0","tipo":4,"titulo":"tres"}]})";

struct Buzon : EnElMenu {
    Group abre(const Reply& respuesta = {.body = kTres}) {
        web.reply(kScript, respuesta);
        const Group popup = mensajes::nuevo(app);
        ana.wait(500ms);
        return popup;
    }
    void borraElPrimero() {
        // The x comes from the delete picture and the y from the first title, so the tap lands on
        // the first row even when several rows show that picture.
        ana.tap({sitio("botones/13.png").x, sitio("uno").y});
        ana.wait(500ms);
    }
};

TEST_F(Buzon, RowsCloseTheGapOfOneThatGoes) {
    abre();
    const Vec primero = sitio("uno");
    const Vec aceptar = sitio(kAceptar);
    web.answer("deletenotificaciones.php", "1");
    borraElPrimero();
    EXPECT_EQ(web.last("deletenotificaciones.php").param("idmensaje"), "1");
    // Row 1 has gone, so the request below it moves up by one row, 45 units.
    EXPECT_NEAR(sitio(kAceptar).y, aceptar.y - 45, 0.01);
    EXPECT_TRUE(ana.sees("(2) No Leidos."));

    pulsa(kCruz);  // the topmost cross is the request's
    EXPECT_EQ(web.last("deletenotificaciones.php").param("idmensaje"), "2");
    // With the request gone as well, the third row stands where the first one began.
    EXPECT_NEAR(sitio("tres").y, primero.y, 0.01);
    // Refusing a request deletes its message and sends nothing to friends.php.
    EXPECT_EQ(web.count("friends.php"), 0);
}

TEST_F(Buzon, ARequesterHearsOnlyOfAFriendshipThatWasMade) {
    abre();
    // After a failed or unreadable answer, neither accepting nor deleting may take a row away: the
    // count stays at 3 and the requester is told nothing.
    for (const Mala& mala : {kFallos[0], kFallos[1], kNoEsJson, kOtrosTipos}) {
        SCOPED_TRACE(mala.nombre);
        web.reply(".php", mala.reply);
        pulsa(kAceptar);
        borraElPrimero();
        EXPECT_TRUE(ana.sees("(3) No Leidos."));
        EXPECT_EQ(web.count("versus/notificaciones.php"), 0);
    }
    web.answer("friends.php", R"({"msgadd":"ok"})");
    pulsa(kAceptar);
    EXPECT_FALSE(ana.sees("dos"));
    EXPECT_EQ(web.last("friends.php").param("amigos"), "9");
    // The notice goes to the row's desde, 9, the same value that was sent as amigos.
    EXPECT_EQ(web.last("versus/notificaciones.php").param("hacia"), "9");
    EXPECT_TRUE(sinReloj());
}

TEST_F(Buzon, ItsSmallCrossesAreReachedFromAFingertipAroundThem) {
    const Group popup = abre();
    // Two kinds of cross share one picture. With true, the smallest top picks the popup's own
    // cross; with false, ana.find gives the one on the request.
    const auto bordes = [&](const char* imagen, bool elMasAlto) {
        std::vector<Bounds> todos;
        for (const auto& nodo : ana.platform().display.visibleNodes()) {
            if (nodo.image == imagen) todos.push_back(nodo.bounds);
        }
        return elMasAlto ? std::ranges::min(todos, {}, &Bounds::top) : ana.find(imagen).bounds;
    };
    const Bounds rechaza = bordes(kCruz, false);
    const Bounds acepta = bordes(kAceptar, false);
    const double y = rechaza.centre().y;
    // Each is reached from around it, and neither from the other's side.
    for (const Vec toque : {Vec{acepta.right + 8, y}, Vec{acepta.left - 1, y - 15}, Vec{rechaza.right + 1, y},
                            Vec{rechaza.left - 8, y + 15}}) {
        ana.tap(toque);
        ana.wait(500ms);
    }
    // Two of the four taps belong to each button. The row has to outlive the earlier taps for the
    // later ones to count.
    EXPECT_EQ(web.count("friends.php"), 2);
    EXPECT_EQ(web.count("deletenotificaciones.php"), 2);
    EXPECT_EQ(web.last("deletenotificaciones.php").param("idmensaje"), "2");

    // A tap 19 units above the centre of the popup's own cross still closes it.
    ana.tap(bordes(kCruz, true).centre() + Vec{0, -19});
    ana.wait(1s);
    EXPECT_FALSE(popup);
}

// A finger on one covers nothing of the other, and the request's words keep their size clear of both.
TEST_F(Buzon, ARequestsTwoButtonsStandAFingertipApartBesideItsWords) {
    abre(
        {.body =
             R"({"data":[{"id":1,"desde":"0","tipo":1,"titulo":"uno","cuerpo":"Maximiliano Bartolomé quiere ser tu amigo."},
        {"id":2,"desde":"9","tipo":2,"titulo":"Solicitud de Amistad",
         "cuerpo":"Maximiliano Bartolomé quiere ser tu amigo."}]})"});
    const Bounds rechaza = ana.find(kCruz).bounds;
    const Bounds acepta = ana.find(kAceptar).bounds;
    EXPECT_GE(acepta.left - rechaza.right, 40);
    // Both rows use the same background picture, so the right one is picked by its containing the
    // accept button's centre.
    const Bounds fila = [&] {
        for (const auto& nodo : ana.platform().display.visibleNodes()) {
            if (nodo.image == "btnncategoria.png" && nodo.bounds.contains(acepta.centre()))
                return nodo.bounds;
        }
        return Bounds{};
    }();
    EXPECT_GE(rechaza.left, fila.left);
    EXPECT_LE(acepta.right, fila.right);

    const Bounds titulo = ana.find("Solicitud de Amistad").bounds;
    const Bounds cuerpo = ana.find("Maximiliano Bartolomé quiere ser tu amigo.").bounds;
    EXPECT_LT(titulo.right, rechaza.left);
    EXPECT_LT(cuerpo.right, rechaza.left);
    // As tall as the same words on a row without the two.
    std::vector<double> alturas;
    // Both rows carry the same body, so this collects one height from the plain row and one from
    // the request.
    for (const auto& nodo : ana.platform().display.visibleNodes()) {
        if (nodo.text.starts_with("Maximiliano")) alturas.push_back(nodo.bounds.height());
    }
    // Stops here unless both bodies were found, since the two heights are indexed next.
    ASSERT_EQ(alturas.size(), 2U);
    EXPECT_NEAR(alturas[0], alturas[1], 0.05 * alturas[1]);
}

TEST_F(Buzon, BadRepliesLeaveALineOfText) {
    // A failed request gets an error line, while a reply without usable rows reads as an empty
    // inbox. Either way the popup can still be closed.
    const std::pair<Mala, const char*> casos[]{{kFallos[0], "Error, no pudimos"},
                                               {kFallos[1], "Error, no pudimos"},
                                               {kNoEsJson, "Has leido todos"},
                                               {kOtrosTipos, "Has leido todos"},
                                               {kSinFilas, "Has leido todos"}};
    for (const auto& [mala, texto] : casos) {
        SCOPED_TRACE(mala.nombre);
        const Group popup = abre(mala.reply);
        EXPECT_TRUE(ana.seesPart(texto));
        pulsa(kCruz);
        EXPECT_FALSE(popup);
    }

    // The popup is removed while its request is still pending, so the late reply finds no popup to
    // fill and must draw nothing.
    web.hold(kScript);
    mensajes::nuevo(app).remove();
    web.release(kScript, {.body = kTres});
    ana.wait(100ms);
    EXPECT_TRUE(sinReloj());
    EXPECT_FALSE(ana.sees("uno"));
}

TEST_F(Buzon, WithoutALoginNothingIsAsked) {
    // The login is cleared before opening, as the popup decides then whether to ask the server.
    app.Game.idusuario.reset();
    abre();
    EXPECT_TRUE(ana.seesPart("Debes iniciar sesión"));
    EXPECT_EQ(web.count(kScript), 0);
}

}  // namespace
}  // namespace social::test
