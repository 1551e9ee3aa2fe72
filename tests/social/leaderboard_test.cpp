/*
 * Checks the leaderboard from the server's reply to the rows on screen: how points are read and
 * grouped, how the table scrolls, and which requests its buttons cause. abre scripts a reply,
 * opens the table and waits for its rows. Each pair of ranking and scope is fetched once and then
 * shown from a cache, so several tests change the scripted reply and go back to an earlier view to
 * see which of the two is used.
 */
#include "social/leaderboard.hpp"

#include "social/fixture.hpp"
#include "ui/numeros.hpp"

namespace social::test {
namespace {

constexpr const char* kScript = "getnewleaderboard.php";
constexpr const char* kFila = "botones/leader3.png";

std::string lideres(int cuantos) {
    json filas = json::array();
    for (int i = 1; i <= cuantos; ++i) {
        // Ids start at 101, so the id of a row cannot be mistaken for its place: j24 has 124.
        filas.push_back({{"idlogueo", 100 + i}, {"nombre", "j" + std::to_string(i)}, {"otroxp", 1'234'567}});
    }
    return json{{"leaderboard", filas}, {"miposicion", "31"}}.dump();
}

struct Tabla : EnElMenu {
    // The reply must be scripted before the table is created, since opening it already sends a
    // request.
    Group abre(int cuantos) {
        web.answer(kScript, lideres(cuantos));
        const Group grupo = leaderboard::nuevo(app, [this] { ++cierres; });
        ana.wait(1500ms);
        return grupo;
    }
    int cierres = 0;
};

TEST(Puntos, KeepWhatFollowsTheLeadingDigitsAndGroupThem) {
    // Only the digits at the start are grouped and the rest follows unchanged: "12000 pts" gives
    // "12,000 pts", and "9,999" stays because its leading digit is just 9. Null, a list or true
    // count as 0, while text with no leading digit is shown as it is.
    const std::pair<json, const char*> casos[]{
        {1'234'567, "1,234,567"}, {"1234.5", "1,234.5"}, {1234.5, "1,234.5"}, {"12000 pts", "12,000 pts"},
        {-5000, "-5,000"},        {"-5000", "-5,000"},   {"", "0"},           {nullptr, "0"},
        {json::array(), "0"},     {true, "0"},           {"9,999", "9,999"},  {"x12", "x12"}};
    for (const auto& [puntos, esperado] : casos) {
        SCOPED_TRACE(puntos.dump());
        const json fila{{"idlogueo", 5}, {"otroxp", puntos}};
        // Goes through the real reader, so parsing and formatting are checked as one path.
        const auto leida = shell::leeClasificacion(json{{"leaderboard", {fila}}}.dump(), "otroxp");
        ASSERT_TRUE(leida && leida->leaderboard && leida->leaderboard->size() == 1);
        EXPECT_EQ(ui::formato(leida->leaderboard->front().puntos), esperado);
    }
}

TEST_F(Tabla, ShowsTwentyFourPlacesThatScrollOrOpenAProfile) {
    // More rows than the table shows: 24 places in two columns, with pairs 40 apart. Names arrive
    // as "j1" and are displayed as "J1".
    abre(30);
    EXPECT_TRUE(ana.sees("Estás en el puesto No. 31"));
    EXPECT_EQ(sitio("J1").y, sitio("J2").y);
    EXPECT_EQ(sitio("J3") - sitio("J1"), Vec(0, 40));

    // The drag begins on a row, yet must scroll without opening that player's profile.
    ana.drag(sitio("J9"), {100, 20});
    ana.wait(2s);
    EXPECT_TRUE(ana.sees("J24"));
    EXPECT_FALSE(ana.sees("J25"));
    EXPECT_EQ(web.count("getperfil"), 0);
    pulsa("J24");
    EXPECT_EQ(web.last("getperfil").param("id"), "124");
}

TEST_F(Tabla, EachRankingAndScopeIsAskedForOnce) {
    abre(3);
    // Opening asks for otroxp global, so the first XP press needs nothing. The scope is kept when
    // the ranking changes, which is why Coronas asks for friends. The last two presses return to
    // pairs already fetched, so eight presses add five requests.
    for (const char* boton :
         {"XP", "Victorias", "Solo Amigos", "Coronas", "LOCAL", "TODOS", "XP", "Victorias"})
        pulsa(boton);
    std::vector<std::string> pedidos;
    for (const auto& pedido : web.requests(kScript))
        pedidos.push_back(*pedido.param("tipo") + ' ' + *pedido.param("modo"));
    EXPECT_THAT(pedidos,
                testing::ElementsAre("otroxp global", "victoriasmensual global", "victoriasmensual friends",
                                     "leadercoronas friends", "leadercoronas local", "leadercoronas global"));
    EXPECT_EQ(ana.count(kFila), 3);
}

TEST_F(Tabla, BadRepliesNeverSpoilWhatIsCached) {
    // A failed request clears the rows and shows the notice. A reply that cannot be used at all
    // leaves the three rows standing, while a list holding no usable row is shown as empty.
    const std::pair<Mala, int> casos[]{
        {kFallos[0], 0}, {kFallos[1], 0}, {kNoEsJson, 3}, {kOtrosTipos, 3}, {kSinFilas, 0}};
    for (const auto& [mala, filas] : casos) {
        SCOPED_TRACE(mala.nombre);
        const Group grupo = abre(3);
        web.reply(kScript, mala.reply);
        pulsa("LOCAL");
        EXPECT_EQ(ana.count(kFila), filas);
        EXPECT_EQ(bool(ana.seesPart("Sin datos que mostrar")), mala.reply.error || mala.reply.status != 200);
        // The bad reply is still scripted, so these three rows can only come from the cache.
        pulsa("TODOS");
        EXPECT_EQ(ana.count(kFila), 3);
        EXPECT_FALSE(ana.seesPart("Sin datos que mostrar"));
        // Otherwise the next round would count the rows of two tables.
        grupo.remove();
    }

    web.hold(kScript);
    // The table is removed while its request is pending; the late reply must lower the clock and
    // add no rows.
    leaderboard::nuevo(app).remove();
    web.release(kScript, {.body = lideres(3)});
    ana.wait(100ms);
    EXPECT_TRUE(sinReloj());
    EXPECT_FALSE(ana.sees(kFila));
}

TEST_F(Tabla, WithoutALoginItOffersOneAndClosesOnce) {
    app.Game.idusuario.reset();
    const Group grupo = abre(3);
    // Changing the ranking must not add a second sign-in offer.
    pulsa("Coronas");
    EXPECT_EQ(ana.count("  Inicia Sesión"), 1);
    EXPECT_EQ(web.count(kScript), 0);
    // No wait after this press, so the next one comes while the table may still be closing, and
    // the callback must run once all the same.
    ana.press(kCruz);
    pulsa(kCruz);
    EXPECT_FALSE(grupo);
    EXPECT_EQ(cierres, 1);
}

}  // namespace
}  // namespace social::test
