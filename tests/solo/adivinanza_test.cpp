/*
 * Tests the rules of a solo round without a screen: which tiles a key uncovers, when a key stops
 * counting, how many misses a level allows, and how a definition is masked and placed.
 */
#include "solo/adivinanza.hpp"

#include <gtest/gtest.h>

#include "solo/definicion.hpp"
#include "solo/reglas.hpp"

namespace solo {
namespace {

TEST(Adivinanza, AKeyUncoversItsPartnersFirstAndThenItsOwnLetterFromTheRight) {
    const struct {
        const char* answer;
        char32_t key;
        std::vector<int> tiles;
        std::optional<int> first;
    } cases[] = {
        {"PANAMÁ", U'A', {5, 3, 1}, 1}, {"ÁRBOL", U'A', {0}, {}},    {"NIÑO", U'N', {2, 0}, 0},
        {"SAN JOSÉ", U'S', {5, 0}, 0},  {"SAN JOSÉ", U'E', {6}, {}}, {"PERÚ", U'Z', {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Adivinanza adivinanza(c.answer);
        // value() holds because a first press on an unfinished word gives a Jugada, even on a
        // miss.
        const Jugada jugada = adivinanza.pulsa(c.key).value();
        // Tiles are numbered without blanks, so the second S of SAN JOSÉ is 5. In PANAMÁ the Á at
        // 5 comes first, then 3 and 1.
        EXPECT_EQ(jugada.fichas, c.tiles);
        // primera is the leftmost tile of the key's own letter, and is empty when only an accented
        // partner was found.
        EXPECT_EQ(jugada.primera, c.first);
        EXPECT_EQ(adivinanza.fallos(), c.tiles.empty() ? 1 : 0);
    }
}

TEST(Adivinanza, EachKeyCountsOnceAndNoneAfterTheLastTile) {
    Adivinanza adivinanza("AÑO");
    for (const char32_t key : {U'A', U'X'}) {
        EXPECT_TRUE(adivinanza.pulsa(key));
        EXPECT_FALSE(adivinanza.pulsa(key));
    }
    EXPECT_EQ(adivinanza.ocultas(), (std::vector{1, 2}));

    adivinanza.pulsa(U'O');
    // Asks for the key that uncovers Ñ, which completes the word.
    adivinanza.pulsa(adivinanza.teclaDeFicha(1));
    EXPECT_TRUE(adivinanza.completa());
    EXPECT_FALSE(adivinanza.pulsa(U'Z'));
    // Only X counted as a miss; the Z came after the end.
    EXPECT_EQ(adivinanza.fallos(), 1);
}

TEST(Reglas, TheMissLimitDropsAfterLevels6And9And15) {
    for (const auto& [level, limit] : {std::pair{6, 8}, {7, 7}, {9, 7}, {10, 6}, {15, 6}, {16, 5}}) {
        EXPECT_EQ(limiteFallos(level), limit) << level;
    }
}

TEST(Definicion, OnlyTheExactAnswerIsMaskedWithAStarForEachByte) {
    // PERÚ has four letters but five bytes in UTF-8, hence five stars. Perú differs in case and
    // stays readable.
    EXPECT_EQ(enmascara("PERÚ, Perú y PERÚ.", "PERÚ"), "*****, Perú y *****.");
    EXPECT_EQ(enmascara("SAN JOSÉ", "SANJOSÉ"), "SAN JOSÉ");
}

TEST(Definicion, AShorterTextSitsLower) {
    for (const auto& [bytes, drop] : {std::pair{59, 60}, {60, 50}, {199, 40}, {349, 10}, {350, 0}}) {
        EXPECT_EQ(bajadaDeTexto(std::string(bytes, 'a')), drop) << bytes;
    }
}

}  // namespace
}  // namespace solo
