#include "online/M/previewpartida.hpp"

#include "online/M/mesa.hpp"

namespace online {
namespace {

// The category and the clue come up with the rest of the card.
TEST(PreviewPartida, AllOfTheCardFadesInTogether) {
    Mesa ana;
    previewpartida::nuevo(ana.app(), ana.grupo, ana.data, false, [] {});
    ana.wait(300ms);
    const double papiro = ana.find("papiro.png").alpha;
    EXPECT_LT(papiro, 0.9);
    int vistos = 0;
    for (const char* texto : {"Reino Animal", "Roedor"}) {
        for (const platform::VisibleNode& nodo : ana.pilot().scene()) {
            if (!nodo.text.starts_with(texto)) continue;
            ++vistos;
            EXPECT_LE(nodo.alpha, papiro) << nodo.text;
        }
    }
    EXPECT_EQ(vistos, 2);
    ana.wait(1s);
    EXPECT_EQ(ana.find("Reino Animal").alpha, 1);
}

}  // namespace
}  // namespace online
