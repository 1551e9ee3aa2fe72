#include "common/chat_line.hpp"

#include <gmock/gmock.h>

#include "common/line_buffer.hpp"

namespace common {
namespace {

TEST(ChatLine, TextKeepsItsTabsAndLosesItsLineFeeds) {
    EXPECT_EQ(formatChatLine(ChatVerb::Whisper, {"c7", "Allá\nVoy!\t:)"}), "TO\tc7\tAllá//Voy!\t:)\n");
    EXPECT_THAT(parseChatLine("TO\tc7\ta//b\tc").value().fields, testing::ElementsAre("c7", "a//b\tc"));
}

TEST(ChatLine, RejectsUnknownVerbsAndWrongFields) {
    for (const char* bad : {"", "\t", "NOPE", "TO", "TO\tc7", "TO\tc7\t", "TO\t\ttext", "PING\tx"}) {
        EXPECT_FALSE(parseChatLine(bad)) << bad;
    }
}

TEST(LineBuffer, JoinsPiecesAndStopsAtALongLine) {
    LineBuffer buffer(4);
    buffer.append("ab");
    EXPECT_EQ(buffer.takeLine(), std::nullopt);
    buffer.append("c\nabcd\nx\n");
    EXPECT_FALSE(buffer.overflowed());
    EXPECT_EQ(buffer.takeLine(), "abc");
    EXPECT_EQ(buffer.takeLine(), std::nullopt);
    EXPECT_TRUE(buffer.overflowed());
}

}  // namespace
}  // namespace common
