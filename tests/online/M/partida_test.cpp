/*
 * Drives what surrounds the board in an online match: the preview that collects the bets and then
 * starts the match, the header that follows both sides' moves, and the two blades. Moves and
 * progress are fed in by hand through aplica and Update, and the effect is read from the pictures
 * and texts on screen after a wait. Duelo builds a fresh animation with nuevo, lets 3.2 seconds
 * pass before use, and gathers the reported results in finales.
 */
#include "online/M/partida.hpp"

#include "online/M/animacionpartida.hpp"
#include "online/M/mesa.hpp"
#include "online/M/previewpartida.hpp"

namespace online {
namespace {

using enum PaqueteJugada::Razon;

TEST(Preview, GathersThePotAndStartsTheMatchOnce) {
    Mesa ana;
    // A tenth of 1015 is 101.5, counted as 102, so ten steps reach 1,020, while the finished pot
    // is exactly 2 × 1015 = 2,030.
    ana.data.partida.apuesta = 1015;
    int comienzos = 0;
    previewpartida::nuevo(ana.app(), ana.grupo, ana.data, true, [&] { ++comienzos; });
    ana.wait(800ms);
    EXPECT_TRUE(ana.sees("...Partida inicia en 9 segundos..."));
    EXPECT_TRUE(ana.sees("Reino Animal") && ana.sees("larga.\u00a0...") && ana.sees("1234") &&
                ana.sees("botones/08.png"));
    EXPECT_FALSE(ana.sees("RATA")) << "only the first sentence is given away";
    EXPECT_EQ(ana.count("Apuesta\n1,015"), 2);

    ana.wait(2600ms);
    EXPECT_TRUE(ana.sees("1,020")) << "ten rounded steps";
    ana.wait(4100ms);
    EXPECT_TRUE(ana.sees("2,030"));
    EXPECT_EQ(comienzos, 0);
    ana.wait(200ms);
    EXPECT_EQ(comienzos, 1);
    ana.wait(10s);
    EXPECT_EQ(comienzos, 1);
}

TEST(Preview, APhotoOpensItsProfileUnlessTheFingerSlides) {
    Mesa ana;
    previewpartida::nuevo(ana.app(), ana.grupo, ana.data, false, [] {});
    ana.wait(1s);
    ana.web.forgetRequests();
    const Vec foto = ana.find("circulito_foto.png").bounds.centre();
    // Six units of movement already make it a slide, so no profile is requested.
    ana.drag(foto, foto + Vec{6, 0});
    EXPECT_EQ(ana.web.count(), 0);
    ana.tap(foto);
    EXPECT_EQ(ana.web.count("=beto"), 1);
}

TEST(Cabecera, FollowsTheMovesOfBothSides) {
    Mesa ana;
    // Eight letters; the space is not counted, hence 0/8.
    ana.data.partida.palabra = "OSO PARDO";
    Cabecera& cabecera = *partida::nuevo(ana.app(), ana.grupo, ana.data).get();
    ana.wait(600ms);
    EXPECT_TRUE(ana.sees("JUEGA") && ana.sees("0/8"));

    // The number is the total found so far, not an increment: 3 gives 3/8. Ana's count stands
    // right of x 160 and Beto's left, and her Fallo hands over the turn.
    cabecera.aplica({Encontro, 3}, Lado::Yo);
    cabecera.aplica({Fallo}, Lado::Yo);
    cabecera.aplica({Encontro, 2}, Lado::Oponente);
    ana.wait(600ms);
    EXPECT_GT(ana.find("3/8").bounds.left, 160);
    EXPECT_LT(ana.find("2/8").bounds.right, 160);
    EXPECT_TRUE(ana.sees("ESPERA"));

    // The slide of the turn is still under way when the match ends.
    cabecera.aplica({Tiempo}, Lado::Oponente);
    cabecera.aplica({Ganador}, Lado::Yo);
    ana.wait(4400ms);
    EXPECT_FALSE(ana.sees("JUEGA") || ana.sees("3/8") || ana.sees("turno.png"));
    EXPECT_EQ(ana.count("circulito_foto.png"), 2);
    ana.wait(200ms);
    EXPECT_EQ(ana.count("circulito_foto.png"), 0);
}

struct Duelo : Mesa {
    AnimacionPartida& nuevo() {
        auto* animacion =
            animacionpartida::nuevo(app(), grupo, data.oponente, [this](Resultado resultado, auto&, auto&) {
                finales.push_back(resultado);
            }).get();
        wait(3200ms);
        return *animacion;
    }
    double navaja(const std::string& imagen) { return find(imagen).bounds.top + 40; }

    std::vector<Resultado> finales;
};

TEST(Dispositivos, EachTileLowersTheOtherPlayersBlade) {
    Duelo ana;
    AnimacionPartida& animacion = ana.nuevo();
    // The heights fit 100 + 90 × T / total, rounded: 1 of 4 gives 122.5, so 123. The same holds
    // for Ana's blade below, where 4 of 7 gives 151.4, so 151. With nothing found the blade hangs
    // at 106.8 instead.
    for (const auto& [T, y] : {std::pair{0, 106.8}, {1, 123}, {2, 145}, {3, 168}}) {
        animacion.Update({.total = 4, .T = T});
        ana.wait(400ms);
        EXPECT_NEAR(ana.navaja("cuchilla3.png"), y, 0.01);
    }
    EXPECT_EQ(ana.sono(Sonido::PatibuleraBajando2), 0);

    animacion.Update({.total = 7, .O = 4});
    ana.wait(400ms);
    EXPECT_NEAR(ana.navaja("cuchilla1.png"), 151, 0.01);
    EXPECT_EQ(ana.sono(Sonido::PatibuleraBajando2), 1);
    EXPECT_THAT(ana.finales, testing::IsEmpty());
}

TEST(Dispositivos, TheMatchEndsOnce) {
    Duelo ana;
    for (const auto& [avance, resultado] : {std::pair{AvancePartida{.total = 4, .T = 4}, Resultado::Victoria},
                                            {{.total = 4, .O = 9}, Resultado::Derrota},
                                            {{.total = 4}, Resultado::Derrota}}) {
        AnimacionPartida& animacion = ana.nuevo();
        animacion.Update(avance);
        // An advance with neither T nor O means defeat, as the third row shows, so this call would
        // add a Derrota if the match could end twice.
        animacion.Update({.total = 4});
        EXPECT_THAT(std::exchange(ana.finales, {}), testing::ElementsAre(resultado));
    }
}

TEST(Dispositivos, NumbersWithoutAPictureTakeTheDefault) {
    Duelo ana;
    ana.data.oponente = {.patibuleraseleccionada = 0, .caraseleccionada = 8};
    ana.nuevo();
    // Ana's side shows the default pictures as well, which makes two of each.
    EXPECT_EQ(ana.count("cuchilla1.png"), 2);
    EXPECT_EQ(ana.count("cara0.png"), 2);
}

}  // namespace
}  // namespace online
