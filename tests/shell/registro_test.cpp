/*
 * Checks how the player's record is read from JSON text, written to disk and recovered when the
 * file is damaged. leeRegistro is tested alone first: it yields nothing for text that is not a
 * usable object, and otherwise repairs field by field. The later tests go through a Player's
 * storage, where restart() is an orderly exit that saves and restartAfterCrash() drops whatever
 * had not been written.
 */
#include "shell/registro.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "shell/app.hpp"
#include "support/player.hpp"

namespace shell {
namespace {

using support::Player;
using testing::HasSubstr;
using testing::Not;

// Name of the file on disk; the game itself asks for the record as "game.json".
constexpr const char* kEnDisco = "xlsm32v55.json";

TEST(Registro, AnUnfitFieldTakesItsDefaultAndTheRestIsKept) {
    // One bad field per row beside a good xp. The rows cover wrong types, fractions (2.5),
    // overflow (1e300), values outside the range on both sides (nivel 0 and 25) and ids with path
    // characters. Comparing whole records also catches a bad field that disturbs another.
    for (const char* campo : {R"("coronas":-1)",
                              R"("coronas":1e300)",
                              R"("coronas":"mucho")",
                              R"("pistas":2.5)",
                              R"("nivel":25)",
                              R"("nivel":0)",
                              R"("caraseleccionada":8)",
                              R"("patibuleraseleccionada":0)",
                              R"("sonido":"si")",
                              R"("maxmusica":7)",
                              R"("nombre":[])",
                              R"("idusuario":"../x")",
                              R"("idusuario":0)",
                              R"("lavox":14)",
                              R"("PaquetePalabras":[[1,1]])",
                              R"("PaquetePalabras":[[1,7]])",
                              R"("tpalabras":[-3])",
                              R"("carasunlock":{})",
                              R"("preferencias":[0,2])",
                              R"("usuariossilenciados":{"7":"si"})"}) {
        EXPECT_EQ(leeRegistro(std::string(R"({"xp":4200,)") + campo + "}"), Registro{.xp = 4200}) << campo;
    }
}

TEST(Registro, WhatIsNotAnObjectIsNoRecord) {
    // Well-formed JSON, but 100,000 arrays deep: a reader that recurses per level could exhaust
    // the stack, so such depth has to be refused.
    const std::string hondo = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& texto : {std::string(), std::string("[]"), std::string(R"({"xp":1)"), hondo}) {
        EXPECT_FALSE(leeRegistro(texto));
    }
}

TEST(Registro, ReadsBackAsItWasSavedWithFieldsOfOtherVersions) {
    const auto leido = leeRegistro(
        R"({"nombre":"José Ñu 😀\u007f","coronas":5000000000,"ganados":"12","futuro":{"a":[1,"é"]},"PaquetePalabras":[[2,1]]})");
    ASSERT_TRUE(leido);
    // Above the 32-bit range, so the field must be held in a wider integer.
    EXPECT_EQ(leido->coronas, 5'000'000'000);
    EXPECT_EQ(leido->ganados, 12);

    Player ana;
    ana.app().global.guardaRegistro(*leido);
    // The field names cannot be read in the raw file, so the JSON has to be fetched through
    // loadTable.
    EXPECT_THAT(*ana.platform().files.read(kEnDisco), Not(HasSubstr("coronas")));
    const std::string guardado = *ana.app().global.loadTable("game.json");
    EXPECT_EQ(leeRegistro(guardado), leido);
    // A field this version does not know is carried through reading and saving, nested values
    // included.
    EXPECT_EQ(nlohmann::json::parse(guardado)["futuro"]["a"][1], "é");
}

TEST(Registro, ADamagedFileIsSetAsideBeforeANewRecordStarts) {
    Player ana({.record = R"({"coronas":77})"});
    // The second round damages the record that the first one started, and needs a new name so that
    // the earlier damaged file is not overwritten.
    for (const char* aparte : {"xlsm32v55.json.ilegible-1", "xlsm32v55.json.ilegible-2"}) {
        const std::string cortado = ana.platform().files.read(kEnDisco)->substr(0, 50);
        ana.platform().files.write(kEnDisco, cortado);
        // An orderly restart would save the good record in memory over the cut file.
        ana.restartAfterCrash();
        // The default for a new record, not the 77 that was lost.
        EXPECT_EQ(ana.app().Game.coronas, 1000);
        EXPECT_EQ(ana.platform().files.read(aparte), cortado);
    }
}

TEST(Registro, ReachesTheDiskOnSuspendAndOnExitOnly) {
    Player ana;
    ana.app().Game.xp = 1;
    // The change was only in memory, so the crash loses it and xp is back at 0.
    ana.restartAfterCrash();
    EXPECT_EQ(ana.app().Game.xp, 0);

    ana.app().Game.xp = 2;
    ana.pilot().event(platform::SystemEvent::Suspend);
    ana.restartAfterCrash();
    EXPECT_EQ(ana.app().Game.xp, 2);

    ana.app().Game.xp = 3;
    ana.restart();
    EXPECT_EQ(ana.app().Game.xp, 3);
}

}  // namespace
}  // namespace shell
