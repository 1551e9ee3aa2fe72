/*
 * Checks number grouping, the countdown text, and where the drawn digits are placed.
 */
#include "ui/numeros.hpp"

#include <gmock/gmock.h>

#include "shell/app.hpp"
#include "support/player.hpp"

namespace ui {
namespace {

// Grouping covers the first run of digits after an optional minus and stops at any other
// character. So the decimals of 1000.2525 stay whole, and 1,000 comes back unchanged because its
// first run is just 1.
TEST(Numeros, GroupsOnlyTheLeadingDigits) {
    const std::pair<const char*, const char*> casos[] = {{"0", "0"},
                                                         {"999", "999"},
                                                         {"1000", "1,000"},
                                                         {"100000", "100,000"},
                                                         {"-100", "-100"},
                                                         {"-5000000", "-5,000,000"},
                                                         {"1000.2525", "1,000.2525"},
                                                         {"1,000", "1,000"},
                                                         {"100K", "100K"},
                                                         {"", ""}};
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(formato(texto), esperado);
}

// 90000 seconds are 25 times 3600, so a count that wrapped at a day would show 01 here.
TEST(Numeros, CountdownHoursDoNotWrap) {
    EXPECT_EQ(cuentaAtras(1), "00:00:01");
    EXPECT_EQ(cuentaAtras(3599), "00:59:59");
    EXPECT_EQ(cuentaAtras(90000), "25:00:00");
}

TEST(Numeros, DigitsStandWhereThePenPutsThemAndARedrawLeavesNoOldOnes) {
    support::Player ana;
    const Group grupo = ana.app().stage.group();
    // Every call draws into the same group, so a redraw that kept old nodes would make the later
    // lists too long.
    const auto sitios = [&](const char* texto) {
        std::vector<double> xs;
        for (const Node& cifra : creanumeros(texto, 1, grupo).children()) xs.push_back(cifra.x());
        return xs;
    };
    EXPECT_THAT(sitios("1,234"), testing::ElementsAre(7, 7, 15, 22, 29));
    EXPECT_THAT(sitios("12.5"), testing::ElementsAre(7, 14, 16, 24));
    // The minus takes up room but adds no node: the 5 is the only child, and stands at 14 like the
    // second digit of 12.5.
    EXPECT_THAT(sitios("-5"), testing::ElementsAre(14));
}

}  // namespace
}  // namespace ui
