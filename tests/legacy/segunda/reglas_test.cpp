// The rules of the second generation, on their scroll.
#include "legacy/segunda/reglas.hpp"

#include <gtest/gtest.h>

#include "pilot/pilot.hpp"
#include "support/player.hpp"

namespace legacy::segunda {
namespace {

using namespace shell::vocabulario;

// Leaves out nodes without text, such as pictures, which may lie beneath the lines without that
// being an overlap.
std::vector<platform::VisibleNode> textos(const support::Player& ana) {
    std::vector<platform::VisibleNode> lineas;
    for (const platform::VisibleNode& nodo : ana.pilot().scene()) {
        if (!nodo.text.empty()) lineas.push_back(nodo);
    }
    return lineas;
}

// The comparisons are strict, so lines that merely touch do not count: one ending at 20 and
// another starting at 20 are apart.
bool seMontan(const platform::Bounds& a, const platform::Bounds& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(Reglas, NoLineRunsIntoAnotherAllAlongTheScroll) {
    support::Player ana({.record = R"({"bienvenida":true})"});
    ana.wait(7s);
    int cierres = 0;
    const Group grupo = reglas::nuevo(ana.app(), [&cierres] { ++cierres; });
    ana.wait(1s);

    const Vec centro = ana.app().centro;
    bool alFinal = false;
    // The scroll is checked at eight stops, with a drag of 80 upwards after each one.
    for (int paso = 0; paso < 8; ++paso) {
        const auto lineas = textos(ana);
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            for (std::size_t j = i + 1; j < lineas.size(); ++j) {
                EXPECT_FALSE(seMontan(lineas[i].bounds, lineas[j].bounds))
                    << lineas[i].text << " / " << lineas[j].text;
            }
        }
        // Remembers the sighting, because the closing line need not be on show at every later
        // stop.
        alFinal = alFinal || ana.sees("AHORA, A JUGAR!");
        ana.drag(centro + Vec{0, 60}, centro - Vec{0, 20});
        ana.wait(1s);
    }
    EXPECT_TRUE(alFinal);

    ana.press("Entendido");
    // The button has to remove the scroll itself and also call back exactly once.
    EXPECT_FALSE(grupo);
    EXPECT_EQ(cierres, 1);
}

}  // namespace
}  // namespace legacy::segunda
