/*
 * Checks how an answer becomes rows of tiles. empaqueta groups the words into rows, coloca turns
 * those rows into placed tiles, and Adivinanza numbers the same letters for play. The last test
 * runs the three over the real word lists, since layout and game must agree tile by tile.
 */
#include "solo/distribucionletras.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "common/text.hpp"
#include "shell/app.hpp"
#include "solo/adivinanza.hpp"
#include "support/player.hpp"

namespace solo::distribucionletras {
namespace {

std::vector<int> wordsPerRow(const std::vector<int>& lengths) {
    std::u32string answer;
    // Ñ takes two bytes, so a packer that measured bytes would fail these cases. The blank after
    // the last word must not make a word of its own.
    for (const int length : lengths) answer += std::u32string(length, U'Ñ') + U' ';
    std::vector<int> words;
    for (const Fila& row : empaqueta(common::encode(answer))) {
        // A row holds one word more than it has blanks.
        words.push_back(1 + static_cast<int>(std::ranges::count(row, U' ')));
    }
    return words;
}

TEST(DistribucionLetras, PacksWordsByTheirLengths) {
    // Words of 4 and 6 share a row, while 5 and 6 do not. Six words of 9 cannot be packed, and the
    // result is empty.
    const std::pair<std::vector<int>, std::vector<int>> cases[] = {
        {{16}, {1}},
        {{4, 6}, {2}},
        {{5, 6}, {1, 1}},
        {{6, 6, 3}, {2, 1}},
        {{7, 6, 5}, {1, 2}},
        {{7, 6, 6}, {1, 1, 1}},
        {{2, 2, 6, 6}, {2, 2}},
        {{2, 2, 6, 7}, {2, 1, 1}},
        {{6, 2, 2, 6}, {1, 2, 1}},
        {{6, 6, 6, 6}, {2, 2}},
        {{7, 7, 7, 7}, {1, 1, 2}},
        {{2, 2, 7, 7, 3}, {2, 2, 1}},
        {{2, 2, 7, 8, 3}, {2, 1, 2}},
        {{5, 2, 2, 5, 5}, {1, 2, 2}},
        {{5, 5, 2, 2, 5}, {2, 2, 1}},
        {{2, 3, 3, 2, 5}, {2, 1, 2}},  // a tie for the shortest pair
        {{3, 3, 3, 3, 3, 3}, {2, 2, 2}},
        {{9, 2, 2, 2, 2, 2}, {1, 3, 2}},
        {{4, 4, 4, 4, 4, 4}, {2, 2, 2}},  // at the second try
        {{9, 9, 9, 9, 9, 9}, {}},
    };
    for (const auto& [lengths, rows] : cases) {
        EXPECT_EQ(wordsPerRow(lengths), rows) << testing::PrintToString(lengths);
    }
}

TEST(DistribucionLetras, RowsStackWithoutGapsAndABlankPullsTheRestIn) {
    const std::vector<Casilla> tiles = coloca({U"ABCDE", U"AB CD EFGHI"}, kTablaSolo, 310);
    // 5 letters and 9 letters: the two blanks produce no tile.
    ASSERT_EQ(tiles.size(), 14U);
    EXPECT_EQ(tiles[0].centro, platform::Vec(69, 307));
    EXPECT_EQ(tiles[4].centro, platform::Vec(249, 307));
    // The step down is half a tile of each row, 39 * 0.75 and 39 * 0.48, so their edges meet.
    EXPECT_DOUBLE_EQ(tiles[5].centro.y, 307 + 39 * (0.75 + 0.48));
    EXPECT_DOUBLE_EQ(tiles[6].centro.x, -12 + 28.8 * 2);
    // C is in the fourth place of its row, counting the blank: -12 + 115.2 - 10 = 93.2.
    EXPECT_DOUBLE_EQ(tiles[7].centro.x, -12 + 28.8 * 4 - 10);
    // The shift is still 10 after the second blank; it does not add up.
    EXPECT_DOUBLE_EQ(tiles[9].centro.x, -12 + 28.8 * 7 - 10);
}

TEST(DistribucionLetras, EveryWordOfEveryListFitsTheScreenAndCanBeWon) {
    const support::Player player;
    for (const common::Categoria& category : common::categorias) {
        for (const common::EntradaPalabra& entry : player.app().palabras.lista(category.numero)) {
            const std::string answer = common::upper(entry.respuesta);
            SCOPED_TRACE(answer);
            Adivinanza adivinanza(answer);
            for (const Tabla& table : {kTablaSolo, kTablaOnline}) {
                std::u32string letters;
                for (const Casilla& tile : coloca(empaqueta(answer), table, 0)) {
                    letters += tile.letra;
                    // The tile's outer edge must stay within 160 of the centre at x 160.
                    EXPECT_LE(std::abs(tile.centro.x - 160) + tile.size().w / 2, 160);
                }
                // Same letters in the same order, so a tile number from the game points at the
                // right tile on screen.
                EXPECT_EQ(letters, adivinanza.letras());
            }
            // The plain keys A to Z have to suffice, so no answer may hold a letter that none of
            // them uncovers.
            for (char32_t key = U'A'; key <= U'Z'; ++key) adivinanza.pulsa(key);
            EXPECT_TRUE(adivinanza.completa());
        }
    }
}

}  // namespace
}  // namespace solo::distribucionletras
