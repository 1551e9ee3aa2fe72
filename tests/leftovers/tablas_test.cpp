/*
 * Builds the two vocabulary tables from the lists in the resource directory and holds them against
 * the same lists read through common::leeLista. The expected sizes come from the lists themselves,
 * so a well-formed new row needs no change here, while a bad one shows up as a wrong count.
 */
#include <set>

#include <gmock/gmock.h>

#include "common/resources.hpp"
#include "common/text.hpp"
#include "leftovers/inform.hpp"
#include "leftovers/palabrassubir.hpp"

namespace leftovers {
namespace {

const std::filesystem::path kCarpeta = common::resourceDir() / "words";

TEST(Inform, AlternatesTermsAndDefinitionsInAlphabeticalOrder) {
    const std::vector<std::string> textos = inform(kCarpeta);
    const std::size_t pares = common::leeLista(kCarpeta / "inform.tsv").size() +
                              common::leeLista(kCarpeta / "tecnologiaeinformatica.tsv").size();
    // Fatal, because the loop below reads textos[i + 1] and an odd count would take it past the
    // end.
    ASSERT_EQ(textos.size(), 2 * pares) << "a line is malformed, or a term is in both files";

    std::vector<std::string> terminos;
    for (std::size_t i = 0; i < textos.size(); i += 2) {
        // A definition outruns its term, so a swapped or shifted pair shows up here.
        EXPECT_LT(textos[i].size(), textos[i + 1].size()) << textos[i];
        terminos.push_back(textos[i]);
    }
    const auto puesto = [&](const char* termino) { return std::ranges::find(terminos, termino); };
    EXPECT_LT(puesto("ADSL"), puesto("Adware"));
    EXPECT_LT(puesto("Adware"), puesto("Computadora"));
    EXPECT_LT(puesto("Software"), terminos.end());
}

TEST(Palabrassubir, HoldsEachDominicanWordOnceInCapitalsAndInShort) {
    const auto tabla = palabrassubir(kCarpeta);
    const auto largas = common::leeLista(kCarpeta / "dominicanas.tsv");
    ASSERT_EQ(tabla.size(), common::categorias.size());
    ASSERT_EQ(tabla[0].size(), largas.size() + common::leeLista(kCarpeta / "palabrassubir.tsv").size());

    std::set<std::string> vistas;
    for (const auto& [respuesta, definicion] : tabla[0]) {
        EXPECT_EQ(respuesta, common::upper(respuesta));
        EXPECT_TRUE(vistas.insert(respuesta).second) << respuesta;
    }
    // The blank added to the short text proves that the cut falls between two words and that the
    // long definition goes on after it.
    EXPECT_THAT(largas[0].definicion, testing::StartsWith(tabla[0][0].definicion + " "));
}

}  // namespace
}  // namespace leftovers
