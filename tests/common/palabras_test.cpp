#include "common/palabras.hpp"

#include <sstream>

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(Palabras, ABadLineKeepsItsIndexAndIsNotPlayable) {
    std::istringstream lineas(
        "Perú\tPaís.\r\nsin tabulador\nPingüino\tAve.\nROTO\t\xFF\n\nEl Salvador\tOtro");
    const auto lista = leeLista(lineas);

    std::vector<bool> jugables;
    for (const auto& entrada : lista) jugables.push_back(jugable(entrada.respuesta));
    ASSERT_EQ(jugables, (std::vector{true, false, false, false, false, true}));
    EXPECT_EQ(lista.front(), (EntradaPalabra{"Perú", "País."}));
}

TEST(Palabras, MissingFilesAndUnknownCategoriesAreEmpty) {
    const Palabras palabras("no such folder");
    for (const int categoria : {-1, 0, 1, 10, 11}) EXPECT_TRUE(palabras.lista(categoria).empty());
}

TEST(Palabras, TheFirstSentenceEndsAtTheFirstPointOrExclamation) {
    EXPECT_EQ(primeraFrase("¡Qué lío! Se dice así."), "¡Qué lío!");
    EXPECT_EQ(primeraFrase("¿Y? Pues... eso"), "¿Y? Pues.");
    EXPECT_EQ(primeraFrase("Sin final"), "Sin final");
}

}  // namespace
}  // namespace common
