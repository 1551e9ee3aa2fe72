#include "common/account.hpp"

#include <gmock/gmock.h>

namespace common {
namespace {

// Each row: names that the game's fonts draw alike, and one that they do not.
TEST(NameLook, TakesWhatTheFontsDrawAlikeForOneName) {
    const std::tuple<std::string, std::string, std::string> rows[] = {
        {"Paula", "PauIa", "Pauta"}, {"Paula", "Pau1a", "Pau7a"},
        {"Paula", "Pau|a", "Pau!a"}, {"Paula", "PAUIA", "Paulo"},
        {"Olga", "0lga", "Qlga"},    {"Olga", "0LGA", "Dlga"},
        {"Beto", "8eto", "3eto"},    {"Sara", "$ara", "5ara"},
        {"Uva", "Vva", "Ava"},       {"Ana María", "ana marla", "Ana Maria!"},
        {"Lía", "L1a", "Lea"},       {"Cl\u0435o", "CIeo", "Cl3o"},
    };
    for (const auto& [name, alike, other] : rows) {
        EXPECT_EQ(nameLook(alike), nameLook(name)) << alike;
        EXPECT_NE(nameLook(other), nameLook(name)) << other;
    }
}

TEST(ValidName, NeedsTwoLetters) {
    for (const char* name : {"¡¿", "12", "a1", "¡ñ!", "$$ $$"}) EXPECT_FALSE(validName(name)) << name;
    for (const char* name : {"ñú", "R2 D2", "¡Jo!", "Ñ 8 ñ"}) EXPECT_TRUE(validName(name)) << name;
}

}  // namespace
}  // namespace common
