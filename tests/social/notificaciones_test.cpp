/*
 * Checks the notification queue by its timing: invitations and system messages take turns on
 * screen, while chat bubbles stack and fade by themselves. Invitations report through a callback
 * into respuestas, so a test can tell an answer from a banner that merely went away. Several tests
 * cancel the app's manager or clear a screen midway to show that the queue still moves on.
 */
#include "social/notificaciones.hpp"

#include "social/fixture.hpp"
#include "ui/paneles.hpp"

namespace social::test {
namespace {

using Tipo = Notificacion::Tipo;

struct Avisos : EnElMenu {
    Notificaciones::Aviso invita(const std::string& nombre) {
        return cola.nuevo({.tipo = Tipo::Invitacion,
                           .titulo = "te reta",
                           .nombre = nombre,
                           .usuario = "5",
                           .callback = [this](auto apuesta) { respuestas.push_back(apuesta); },
                           .apuesta = 300});
    }
    bool reta(const std::string& nombre) {
        ana.wait(700ms);
        // Exactly one Entrar button proves that no second banner is on show at the same time.
        return ana.sees(nombre + ", te reta") && ana.count("Entrar") == 1;
    }
    void burbuja(const std::string& titulo, bool propio = false) {
        cola.nuevo({.tipo = Tipo::Burbuja, .titulo = titulo, .propio = propio});
        ana.wait(400ms);
    }

    Notificaciones cola{app};
    std::vector<std::optional<std::int64_t>> respuestas;
};

TEST_F(Avisos, BannersTakeTurnsAndOnlyTheButtonsAnswer) {
    for (const char* nombre : {"A", "B", "C", "D"}) invita(nombre);
    EXPECT_TRUE(reta("A"));
    ana.press("Entrar");
    EXPECT_TRUE(reta("B"));
    ana.press("Ahora No");
    EXPECT_TRUE(reta("C"));
    // With the 700 ms spent in reta, C has been up for about 5.1 s and has given way to D
    // unanswered.
    ana.wait(4400ms);
    EXPECT_TRUE(reta("D"));
    // Cancelling the manager stops D's timeout too, so D is still there 20 s later.
    app.manager.cancelAll();
    ana.wait(20s);
    EXPECT_TRUE(reta("D"));
    // Four were invited but only two answered: C's expiry adds no entry.
    EXPECT_THAT(respuestas, testing::ElementsAre(300, std::nullopt));
}

TEST_F(Avisos, OnlyTheInvitationOnShowCanBeDismissed) {
    const auto a = invita("A"), b = invita("B");
    // B is still waiting, so this must neither remove it from the queue nor touch A.
    b.descarta();
    EXPECT_TRUE(reta("A"));
    ana.wait(3s);
    a.descarta();
    // The second call comes when A is already dismissed, and must not take B down in its place.
    a.descarta();
    ana.wait(3s);
    EXPECT_TRUE(reta("B"));
    EXPECT_TRUE(respuestas.empty());
}

TEST_F(Avisos, ABannerThatWaitedShowsOverTheScreensOpenedMeanwhile) {
    invita("A");
    invita("B");
    // The veil is laid over the stage while B waits. B's button can be pressed only if B is placed
    // above it when its turn comes.
    ui::velo(app, app.stage.group(), 0.5);
    ana.wait(5s);
    EXPECT_TRUE(reta("B"));
    ana.press("Entrar");
    EXPECT_THAT(respuestas, testing::ElementsAre(300));
}

TEST_F(Avisos, TheQueueMovesOnWhenAScreenTakesBannersWithIt) {
    const Group pantalla = app.stage.group();
    pantalla.insert(invita("A").grupo);
    pantalla.insert(invita("B").grupo);
    invita("C");
    // Cancelled before the clear, so that moving on to C cannot depend on a timer already running.
    app.manager.cancelAll();
    pantalla.clear();
    EXPECT_TRUE(reta("C"));
}

TEST_F(Avisos, AMessageOfTheGameLeavesByItselfWhateverTheManagerDoes) {
    const auto aviso = cola.nuevo({.tipo = Tipo::Sistema, .texto = "Hola", .usuario = "0"});
    invita("A");
    // Unlike an invitation, a system message ignores descarta: it is still up at 7.9 s.
    aviso.descarta();
    app.manager.cancelAll();
    ana.wait(7900ms);
    EXPECT_TRUE(ana.sees("Hola") && ana.sees("icono.png"));
    // User 0 gets the built-in icon, so no picture is fetched.
    EXPECT_EQ(web.count("/picture"), 0);
    ana.wait(600ms);
    EXPECT_TRUE(reta("A"));
    EXPECT_FALSE(ana.sees("Hola"));
}

TEST_F(Avisos, BubblesStackOnTheirOwnSidesAndDrawTheirLineBreaksAndLeaveNothing) {
    // Taken before the first bubble, so the last check shows that nothing is left behind in the
    // display.
    const std::size_t antes = app.display.objectCount();
    burbuja("Te voy a//Ganar!");
    EXPECT_TRUE(ana.sees("Te voy a\nGanar!"));
    EXPECT_EQ(sitio("nubecitatxt.png"), Vec(125 * 0.65 / 2, 60));
    burbuja("Me Fui!", true);
    burbuja("Qué lástima, amigo", true);
    EXPECT_EQ(ana.count("nubecitatxt.png"), 2);
    // 320 - 31.25 mirrors the 31.25 used on the other side, and y 100 is one step of 40 below the
    // first place at 60.
    EXPECT_EQ(sitio("nubecitatxt.png"), Vec(320 - 31.25, 100));
    ana.wait(3s);
    burbuja("0123456789");
    EXPECT_EQ(ana.count("nubecitatxt.png"), 1);
    // The earlier bubbles are gone, so stacking starts again at y 60.
    EXPECT_EQ(sitio("nubecitatxt.png"), Vec(31.25, 60));
    ana.wait(3s);
    EXPECT_EQ(app.display.objectCount(), antes);
}

}  // namespace
}  // namespace social::test
