/*
 * Checks how the saved record on the device is reconciled with the copy that the server returns at
 * login. The fixture starts a signed-in player with 100 xp, and laNubeGuarda scripts the login
 * reply and lets it arrive. Depending on the copy's xp the game either merges quietly or opens the
 * "DATOS USUARIO" box, whose buttons lead to an upload or to taking the copy.
 */
#include "shell/nube.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "shell/app.hpp"
#include "support/player.hpp"

namespace shell {
namespace {

using nlohmann::json;

class Nube : public testing::Test {
protected:
    // The row mixes numbers sent as text ("4") and as numbers (2), and file holds the copy as JSON
    // text inside the JSON reply, so it is parsed separately.
    void laNubeGuarda(const std::string& file) {
        const json fila{{"idlogueo", "7"}, {"idjugador", "57"}, {"nombre", "Ana Nube"},  {"email", "a@b.c"},
                        {"ganados", "4"},  {"perdidos", 2},     {"fecha", "2026-01-02"}, {"file", file}};
        ana.web.answer("login.php", json{{"proceso", "en espera"}, {"data", {fila}}}.dump());
        ana.wait(100ms);
    }

    support::Player ana{
        {.record = R"({"bienvenida":true,"idusuario":"7","nombre":"Ana","xp":100,"pistas":9})"}};
    // Bound to the live record, so it must be declared after ana and shows each change without
    // being fetched again.
    const Registro& Game = ana.app().Game;
};

TEST_F(Nube, TheSameXpOnlyTakesTheServersFields) {
    laNubeGuarda(R"({"xp":100})");
    EXPECT_FALSE(ana.sees("DATOS USUARIO"));
    EXPECT_EQ(std::tuple(Game.idjugador, Game.idlogueo, Game.ganados, Game.perdidos),
              std::tuple(57, "7", 4, 2));
}

TEST_F(Nube, ACopyWithoutANumberForItsXpIsOtherProgress) {
    // With 0 on both sides a plain comparison would find them equal and ask nothing.
    ana.app().Game.xp = 0;  // what such a copy reads as
    for (const char* file : {R"({"pistas":1})", R"({"xp":"mucho"})"}) {
        laNubeGuarda(file);
        EXPECT_TRUE(ana.seesPart("con XP: ?, o")) << file;
        ana.press("DISPOSITIVO");
        ana.press("SI");
        // Starts another login, which the next file in the loop will answer.
        entraEnLaNube(ana.app());
    }
}

TEST_F(Nube, AnUnreadableCopyChangesNothing) {
    laNubeGuarda("{roto");
    EXPECT_FALSE(ana.sees("DATOS USUARIO"));
    // Not even the row's own idjugador is taken when its file cannot be parsed.
    EXPECT_FALSE(Game.idjugador);
}

TEST_F(Nube, KeepingTheDeviceOverwritesTheCopy) {
    laNubeGuarda(R"({"xp":9000})");
    // "ESPERA" backs out of the first choice, so the device can still be picked.
    for (const char* boton : {"NUESTRA NUBE", "ESPERA", "DISPOSITIVO", "SI"}) ana.press(boton);
    ana.wait(100ms);

    const support::Request subida = ana.web.last("login.php");
    EXPECT_EQ(subida.param("sobreescribe"), "si");
    // The name comes from the server's row, though the record being kept says "Ana".
    EXPECT_EQ(subida.param("nombre"), "Ana Nube");
    EXPECT_EQ(json::parse(subida.body)["xp"], 100);
    EXPECT_FALSE(ana.sees("DATOS USUARIO"));
}

TEST_F(Nube, TheTakenCopyIsCompletedAndSavedAtOnce) {
    laNubeGuarda(R"({"xp":9000,"idusuario":"7","nivel":"alto","ratioy":2,"pushToken":"ajeno","ganados":1})");
    ana.press("NUESTRA NUBE");
    ana.press("SI");

    // nivel "alto" is unfit and becomes 1; pistas is absent and becomes the default 3, not the
    // device's 9; ganados is 4 from the row, not the copy's 1.
    EXPECT_EQ(std::tuple(Game.xp, Game.nivel, Game.pistas, Game.ganados), std::tuple(9000, 1, 3, 4));
    // Screen ratio and push token belong to this device, so the copy's values must not replace
    // them.
    EXPECT_EQ(Game.ratioy, ana.app().ratioy);
    EXPECT_NE(Game.pushToken, "ajeno");
    EXPECT_EQ(Game.PaquetePalabras[0].size(), ana.app().palabras.lista(1).size());
    EXPECT_EQ(leeRegistro(*ana.app().global.loadTable("game.json")), Game);
}

}  // namespace
}  // namespace shell
