#include "common/text.hpp"

#include <gmock/gmock.h>

namespace common {
namespace {

TEST(Text, CountsAndCutsWholeCharacters) {
    EXPECT_EQ(upper("Ñandú árbol"), "ÑANDÚ ÁRBOL");
    EXPECT_EQ(length("Ñandú"), 5u);
    EXPECT_EQ(prefix("Ñandú", 2), "Ña");
    EXPECT_EQ(prefix("Ñandú", 9), "Ñandú");
    EXPECT_EQ(truncateBytes("añ€", 2), "a");
    EXPECT_EQ(truncateBytes("añ€", 5), "añ");
    EXPECT_EQ(truncateBytes("añ€", 6), "añ€");
}

TEST(Text, SurvivesBrokenUtf8) {
    for (const char* broken : {"\xC3", "a\xFFz", "\xC0\xAF", "\xED\xA0\x80"}) {
        EXPECT_FALSE(validUtf8(broken));
        EXPECT_TRUE(validUtf8(encode(decode(broken))));
    }
    EXPECT_EQ(decode("a\xFFz"), U"a\uFFFDz");
}

TEST(Text, SplitsAndReplaces) {
    EXPECT_THAT(split("1,,2,", ','), testing::ElementsAre("1", "", "2", ""));
    EXPECT_EQ(replaceAll("a/b/", "/", "//"), "a//b//");
}

TEST(Text, ReadsOnlyWholeIntegers) {
    EXPECT_EQ(parseInteger("-9000000000"), -9'000'000'000);
    for (const char* bad : {"", " 1", "1 ", "1.0", "1e3", "+1", "99999999999999999999"}) {
        EXPECT_EQ(parseInteger(bad), std::nullopt) << bad;
    }
}

TEST(Text, WritesNumbersWithFourteenDigits) {
    EXPECT_EQ(numberText(300.0), "300");
    EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(numberText(1'798'286'242), "1798286242");
}

TEST(Text, SafeIdsCannotLeaveAFolderOrAlterAnAddress) {
    EXPECT_TRUE(safeId("10_a-Z"));
    for (const char* bad : {"", "..", "a/b", "1&id=2", "ñ"}) EXPECT_FALSE(safeId(bad)) << bad;
    EXPECT_FALSE(safeId(std::string(65, '1')));
}

}  // namespace
}  // namespace common
