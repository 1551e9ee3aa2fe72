#include "common/paquete.hpp"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(Paquete, WritesEitherFormAndLeavesItsSeparatorsOutOfTheValues) {
    const Paquete paquete = Paquete{{"nombre", "[Ña]:|"}}.pon("apuesta", 5000).marca("salir");
    EXPECT_EQ(preparapaquete(paquete), "]nombre[Ña:|]apuesta[5000]salir[true");
    EXPECT_EQ(preparapaquete(paquete, kFormaAntigua), "|nombre:[Ña]|apuesta:5000|salir:true");
    EXPECT_EQ(preparapaquete({}), "");
}

TEST(Paquete, AnyTextDecodes) {
    const std::pair<const char*, std::vector<Paquete::Par>> cases[] = {
        {"]a[1]b[ñ", {{"a", "1"}, {"b", "ñ"}}},
        {"lost]a[1", {{"a", "1"}}},
        {"]a[1]a[2", {{"a", "2"}}},
        {"]a[1[2", {{"a", "2"}}},
        {"]a[]b[", {{"a", ""}, {"b", ""}}},
        {"]dropped]a[1]last", {{"a", "1"}, {"last", ""}}},
    };
    for (const auto& [text, pairs] : cases) EXPECT_EQ(recibepaquete(text).pares(), pairs) << text;
    EXPECT_EQ(recibepaquete("|codigo:muerto|x:]", kFormaAntigua).texto("x"), "]");
}

TEST(Paquete, NumbersAreWholeAndWithinBounds) {
    const Paquete paquete = recibepaquete("]a[7]b[7.5]c[-1");
    EXPECT_EQ(paquete.entero("a", 1, 7), 7);
    EXPECT_FALSE(paquete.entero("a", 1, 6));
    for (const char* key : {"b", "c", "missing"}) EXPECT_FALSE(paquete.entero(key, 0, 9)) << key;
}

}  // namespace
}  // namespace common
