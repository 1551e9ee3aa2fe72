/*
 * Merges two word lists through a sorted map and flattens it into a list that alternates term and
 * definition. The map both orders the terms and drops repeated ones.
 */
#include "leftovers/inform.hpp"

#include <algorithm>
#include <map>

#include "common/palabras.hpp"
#include "common/text.hpp"
#include "solo/adivinanza.hpp"

namespace leftovers {
namespace {

// Case and accents do not count, except to tell apart two terms that differ in nothing else.
std::pair<std::u32string, std::string> orden(const std::string& termino) {
    // Pairs compare by their first half, the plain letters, and fall back on the accented capitals
    // when those are equal.
    const std::string mayusculas = common::upper(termino);
    std::u32string llanas = common::decode(mayusculas);
    std::ranges::transform(llanas, llanas.begin(), solo::teclaDe);
    return {llanas, mayusculas};
}

}  // namespace

std::vector<std::string> inform(const std::filesystem::path& carpeta) {
    std::map<std::pair<std::u32string, std::string>, common::EntradaPalabra> glosario;
    for (const char* lista : {"tecnologiaeinformatica.tsv", "inform.tsv"}) {
        for (const common::EntradaPalabra& entrada : common::leeLista(carpeta / lista)) {
            // emplace keeps the entry already there, so for a term in both lists the definition
            // from the first file wins.
            if (!entrada.respuesta.empty()) glosario.emplace(orden(entrada.respuesta), entrada);
        }
    }

    std::vector<std::string> textos;
    for (auto& [clave, entrada] : glosario) {
        textos.push_back(std::move(entrada.respuesta));
        textos.push_back(std::move(entrada.definicion));
    }
    return textos;
}

}  // namespace leftovers
