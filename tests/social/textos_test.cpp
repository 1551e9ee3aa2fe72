/*
 * Pins the text helpers by exact strings: shortened names, player codes and the last-seen line.
 * They are plain functions, so no app is needed, and the cases sit on the edges where the result
 * changes.
 */
#include "social/textos.hpp"

#include <gtest/gtest.h>

namespace social {
namespace {

TEST(Textos, ShortNamesKeepTheirFirstWordsAndTheirAccents) {
    // Only unaccented letters are raised, so é stays small.
    EXPECT_EQ(nombreCorto("José Luis", 1), "JOSé");
    EXPECT_EQ(nombreCorto("ana maria de la cruz", 3), "ANA MARIA DE");
    EXPECT_EQ(nombreCorto("zoe", 3), "ZOE");
    // The long word is cut to twelve letters and dots, and the word after it is still kept.
    EXPECT_EQ(nombreCorto("ana ñañañañañañañañañañaña paz", 3), "ANA ñAñAñAñAñAñA... PAZ");
}

TEST(Textos, ACodeIsReadByItsLengthAlone) {
    EXPECT_EQ(CodigoJugador(57), "#0012575000");
    EXPECT_EQ(numeroDelCodigo("0012575000"), "57");
    // Four digits are dropped at either end whatever they are, so 9999 3 9999 gives 3.
    EXPECT_EQ(numeroDelCodigo("999939999"), "3");
    EXPECT_EQ(numeroDelCodigo("00125000"), std::nullopt);
}

TEST(Textos, LastSeenIsTheTimeThatHasReallyPassed) {
    const std::pair<const char*, std::string> casos[]{
        {"2020-06-01 00:09:00", ""},  // a clock that runs ahead
        {"2020-05-31 23:58:01", ""},
        {"2020-05-31 23:58:00", "6 Minutos"},
        {"2020-05-31 23:04:01", "59 Minutos"},
        {"2020-05-31 23:04:00", "1 Hora."},
        {"2020-05-31 00:04:01", "23 Horas."},
        {"2020-05-31 00:04:00", "1 Día."},
        {"2020-05-02 00:04:01", "29 Días."},
        {"2020-05-02 00:04:00", "+ de 1 Mes."},
        {"2019-06-01 00:04:00", "+ de 1 Mes."},
        {"0000-00-00 00:00:00", "+ de 1 Mes."},
        {"2020-06-01 99999999999:00:00", "+ de 1 Mes."},
        {"ayer", "+ de 1 Mes."},
    };
    // Units are cut, not rounded: 5 min 59 s still counts as online, and 30 full days become a
    // month. Unreadable dates also read as a month.
    for (const auto& [fecha, hace] : casos) {
        EXPECT_EQ(ultimaVez(fecha, "2020-06-01 00:04:00"),
                  hace.empty() ? "En Línea" : "En Línea Hace\n" + hace)
            << fecha;
    }
}

}  // namespace
}  // namespace social
