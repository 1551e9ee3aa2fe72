/*
 * Opens three animations straight on the app's stage and looks at them after set stretches of the
 * player's time. Places are read from what is on show, turns and fading from the nodes themselves.
 * The tolerances are wide where something is still moving.
 */
#include "leftovers/baile.hpp"
#include "leftovers/calabozo.hpp"
#include "leftovers/halo.hpp"
#include "leftovers/mesa.hpp"

namespace leftovers {
namespace {

using Animaciones = Mesa;

TEST_F(Animaciones, TheChosenFaceDancesWithItsLeftArmAlone) {
    Game.caraseleccionada = 3;
    baile::nuevo(app, app.stage);
    EXPECT_TRUE(ana.sees("cara3.png"));
    const Vec cara{160, 0.45 * app.H};
    ana.wait(750ms);
    EXPECT_NEAR(sitioDe("brazo.png").y, cara.y + 20, 0.01);
    // Both arms use the same picture, so the first in the list of visible nodes is taken as the
    // left one and measured apart from the one that sitioDe() finds.
    const auto nodos = app.display.visibleNodes();
    const Bounds izquierdo = std::ranges::find(nodos, "brazo.png", &platform::VisibleNode::image)->bounds;
    EXPECT_NEAR(izquierdo.centre().x, cara.x - 20, 0.01);
    EXPECT_NEAR(izquierdo.centre().y, cara.y - 30, 0.01);
    EXPECT_NEAR(izquierdo.width(), 29 * 1.5, 0.01);
}

TEST_F(Animaciones, TheHaloLightsItsCoreFirstAndKeepsTurning) {
    const std::vector<Node> capas = halo::nuevo(app, app.stage, app.centro).children();
    ana.wait(1500ms);
    EXPECT_TRUE(ana.sees("halo001.png"));
    EXPECT_FALSE(ana.sees("halo02.png"));
    // Brings the total to 3 * 1150 + 600 = 4050 ms, as 1500 have already passed.
    ana.wait(3 * 1150ms + 600ms - 1500ms);
    EXPECT_EQ(capas[2].alpha(), 1);
    EXPECT_NEAR(capas[2].rotation(), 180, 12);
    EXPECT_NEAR(capas[3].rotation(), 90, 6);
}

TEST_F(Animaciones, OneMouseCrossesTheDungeon) {
    calabozo::nuevo(app, app.stage);
    ana.wait(1250ms);
    EXPECT_NEAR(sitioDe("RATON1.png").x, 190, 7);
    EXPECT_FALSE(ana.sees("RATON2.png"));
    ana.wait(1300ms);
    EXPECT_FALSE(ana.sees("RATON1.png"));
}

}  // namespace
}  // namespace leftovers
