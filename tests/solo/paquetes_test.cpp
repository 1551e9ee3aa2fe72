/*
 * Tests the shuffled decks of word numbers: how they are made, repaired when a list has grown, and
 * dealt from. A deck holds numbers counted from 1, and tpalabras tells how far into it the player
 * has come, so the two must stay in step across restarts.
 */
#include "solo/paquetes.hpp"

#include <numeric>

#include <gmock/gmock.h>

#include "common/text.hpp"
#include "support/player.hpp"

namespace solo {
namespace {

std::vector<int> upTo(std::size_t last) {
    std::vector<int> numbers(last);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

TEST(Paquetes, AreShuffledOnceAndKeptFromStartToStart) {
    support::Player player;
    // A copy, so that it can be compared after the restart.
    const auto decks = player.app().Game.PaquetePalabras;
    for (int category = 1; category <= 10; ++category) {
        const std::vector<int> ordered = upTo(player.app().palabras.lista(category).size());
        EXPECT_TRUE(std::ranges::is_permutation(decks[category - 1], ordered));
        // An empty list has only one order, so it is exempt from having to look shuffled.
        EXPECT_TRUE(ordered.empty() || decks[category - 1] != ordered);
    }
    player.restart();
    EXPECT_EQ(player.app().Game.PaquetePalabras, decks);
}

TEST(Paquetes, AGrownListAddsItsNewWordsAfterTheOldAndNoneCountsAsPlayed) {
    support::Player player({.record = R"({"PaquetePalabras": [[3,1,2],[],[],[],[],[],[],[],[],[]],
                                          "tpalabras": [7,4,0,0,0,0,0,0,0,0,0,0,0,0]})"});
    App& app = player.app();
    const std::vector<int>& deck = app.Game.PaquetePalabras[0];
    EXPECT_THAT(std::vector(deck.begin(), deck.begin() + 3), testing::ElementsAre(3, 1, 2));
    EXPECT_TRUE(std::ranges::is_permutation(deck, upTo(app.palabras.lista(1).size())));
    // The stored 7 exceeds the old deck of 3 words, so it is cut to 3. Left at 7, it would count
    // four of the added words as played.
    EXPECT_EQ(app.Game.tpalabras[0], 3);
    EXPECT_EQ(app.Game.tpalabras[1], 0);
}

TEST(Paquetes, DealingSkipsWhatTheListLacksAndStopsAtTheDecksEnd) {
    support::Player player;
    App& app = player.app();
    app.Game.PaquetePalabras[1] = {9999, 5};
    // Word number 5 is at index 4.
    const common::EntradaPalabra& entry = app.palabras.lista(2)[4];

    EXPECT_EQ(sacaPalabra(app, 2),
              (common::EntradaPalabra{common::upper(entry.respuesta), entry.definicion}));
    EXPECT_EQ(app.MASTER.idjuego, 2);
    EXPECT_EQ(app.MASTER.pista, entry.definicion);

    EXPECT_FALSE(sacaPalabra(app, 2));
    EXPECT_FALSE(sacaPalabra(app, 10));
    EXPECT_EQ(player.timesLogged("no hay mas palabras"), 2);
    // The missing 9999 moves the deck's position on as well, but only the word really dealt counts
    // as seen.
    EXPECT_EQ(app.Game.tpalabras[1], 2);
    EXPECT_EQ(app.Game.palabrasvistas, 1);
}

}  // namespace
}  // namespace solo
