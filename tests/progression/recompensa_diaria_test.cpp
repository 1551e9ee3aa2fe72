/*
 * Opens the daily reward window against scripted server replies and checks the countdown, the
 * claim button and what is finally paid. estado() builds a reply relative to a fixed server time,
 * and abre() signs the player in, installs that reply and opens the window. All times come from
 * the reply, so no test depends on the real clock.
 */
#include "progression/recompensa_diaria.hpp"

#include <nlohmann/json.hpp>

#include "progression/jugador.hpp"

namespace progression {
namespace {

constexpr int kAhora = 1'000'000;
constexpr int kHoy = 3;

// Despite its name, horas is a wait in seconds. The reply's reward is the moment of the last
// claim, and a happyhour equal to wday makes today the day with the shorter wait.
support::Reply estado(int desdeElUltimo, int horas = 86'400, int happyhour = 0) {
    const nlohmann::json cuerpo{{"fecha", {{"0", kAhora}, {"wday", kHoy}}},
                                {"horas", horas},
                                {"happyhour", happyhour},
                                {"data", {{{"reward", kAhora - desdeElUltimo}}}}};
    return {.body = cuerpo.dump()};
}

void abre(Jugador& ana, const support::Reply& respuesta) {
    ana.Game().idusuario = "ana";
    ana.web.reply("getreward.php", respuesta);
    recompensaDiaria(ana.app());
    ana.wait(100ms);
}

TEST(RecompensaDiaria, AsksAStrangerToSignIn) {
    Jugador ana;
    recompensaDiaria(ana.app());
    ana.waitAndPress("ENTIENDO");
    EXPECT_FALSE(ana.sees("Regalos cada 24 horas"));
    EXPECT_EQ(ana.web.count("getreward.php"), 0);
}

TEST(RecompensaDiaria, ShowsWhatTheReplyMeans) {
    const std::string fallo = "No pudimos conectar";
    // The clock shows one second less than what is left: 86,400 reads 23:59:59, and with 1 left
    // the button is already there. On the happy day the wait is halved, so 86,401 reads 11:59:59.
    // A reply with the wrong shape counts as a failed connection, just like a 500 with a good
    // body.
    const std::pair<support::Reply, std::string> casos[] = {
        {estado(0), "DEBES ESPERAR \n23:59:59"},
        {estado(0, 86'401, kHoy), "DEBES ESPERAR \n11:59:59"},
        {estado(0, 86'400, kHoy), "HAPPY HOUR"},
        {estado(86'399), "RECLAMAR"},
        {estado(900'000), "RECLAMAR"},
        {{.error = true}, fallo},
        {{.status = 500, .body = estado(900'000).body}, fallo},
        {{.body = "<html>"}, fallo},
        {{.body = R"({"fecha": 1, "horas": [], "data": "x"})"}, fallo},
        {{.body = R"({"fecha": {"0": 5}, "horas": 5, "data": []})"}, fallo},
    };
    Jugador ana;
    for (const auto& [respuesta, texto] : casos) {
        SCOPED_TRACE(respuesta.body);
        abre(ana, respuesta);
        EXPECT_TRUE(ana.seesPart(texto));
        EXPECT_EQ(ana.count("RECLAMAR"), texto == "RECLAMAR" ? 1 : 0);
        ana.press("botones/09.png");
        EXPECT_FALSE(ana.sees("CORONAS KING")) << "a wait clock was left over it";
    }
}

TEST(RecompensaDiaria, AReplyAfterClosingOnlyRemovesTheClock) {
    Jugador ana;
    ana.Game().idusuario = "ana";
    ana.web.hold("getreward.php");
    // The number of layers before opening is also the index of the layer the window adds.
    const std::size_t capas = ana.app().stage.children().size();
    recompensaDiaria(ana.app());
    ana.app().stage.children().at(capas).remove();
    ana.web.release("getreward.php", estado(900'000));
    ana.wait(1s);
    EXPECT_EQ(ana.app().stage.children().size(), capas);
}

TEST(RecompensaDiaria, CountsDownAndPaysOnlyWhatTheServerGrants) {
    Jugador ana;
    // 86,400 - 86,397 leaves 3 seconds, so after one more second the clock reads 00:00:01.
    abre(ana, estado(86'397));
    ana.wait(1s);
    EXPECT_TRUE(ana.sees("DEBES ESPERAR \n00:00:01"));
    ana.wait(4s);
    EXPECT_EQ(ana.count("RECLAMAR"), 1);

    ana.web.reply("setreward.php", {.status = 409});
    ana.press("RECLAMAR");
    ana.waitAndPress("Entiendo");
    // A refusal pays nothing and leaves the button in place for another press.
    EXPECT_EQ(ana.Game().coronas, 1000);
    const support::Request rechazada = ana.web.last("setreward.php");

    ana.web.answer("setreward.php", "");
    ana.press("RECLAMAR");
    ana.waitFor("ENHORABUENA!");
    const support::Request pedida = ana.web.last("setreward.php");
    // The second attempt must repeat the first exactly, which shows that the refused one changed
    // none of the values sent.
    EXPECT_EQ(pedida.url, rechazada.url);
    EXPECT_EQ(pedida.param("reward"), std::to_string(kAhora));
    EXPECT_EQ(ana.Game().coronas, 16'000);
    // The request carries the hints as they were before the reward; the 3 and the 5 are added once
    // the server agrees.
    EXPECT_EQ(pedida.param("pistas"), std::to_string(ana.Game().pistas - 3));
    EXPECT_EQ(pedida.param("pistasletra"), std::to_string(ana.Game().pistasletra - 5));
    EXPECT_FALSE(ana.sees("RECLAMAR"));
    EXPECT_EQ(ana.web.count("update.php"), 1);
}

}  // namespace
}  // namespace progression
