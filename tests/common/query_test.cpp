#include "common/query.hpp"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(Query, UrlEncodeKeepsOnlyLettersAndDigits) {
    EXPECT_EQ(urlEncode("José Pérez"), "Jos%C3%A9+P%C3%A9rez");
    EXPECT_EQ(urlEncode("1,000-+\n"), "1%2C000%2D%2B%0D%0A");
}

TEST(Query, EscapeQueryLeavesTokensAloneAndStopsInjection) {
    EXPECT_EQ(escapeQuery("aZ09:_-.="), "aZ09:_-.=");
    const std::string hostile = "1&id=2#+ %41\r\nñ";
    EXPECT_EQ(parseQuery("id=" + escapeQuery(hostile)), (Query{{"id", hostile}}));
}

TEST(Query, ParsesRepeatedEmptyAndBrokenEntries) {
    EXPECT_EQ(parseQuery("a=1+2&&a=%c3%b1&b=&c&d=%4&e=%-1"),
              (Query{{"a", "1 2"}, {"a", "ñ"}, {"b", ""}, {"c", ""}, {"d", "%4"}, {"e", "%-1"}}));
}

}  // namespace
}  // namespace common
