/*
 * Goes through the categories in order and builds one shortened list for each, then appends the
 * entries of an extra file to the first list. Entries without an answer are left out of both.
 */
#include "leftovers/palabrassubir.hpp"

#include "common/text.hpp"

namespace leftovers {

using common::EntradaPalabra;

std::vector<std::vector<EntradaPalabra>> palabrassubir(const std::filesystem::path& carpeta) {
    const common::Palabras palabras(carpeta);
    std::vector<std::vector<EntradaPalabra>> tabla;
    for (const common::Categoria& categoria : common::categorias) {
        // Added even if nothing follows, so a list's index always matches its category's place.
        std::vector<EntradaPalabra>& breves = tabla.emplace_back();
        for (const auto& [respuesta, definicion] : palabras.lista(categoria.numero)) {
            if (respuesta.empty()) continue;
            breves.push_back({common::upper(respuesta), common::primeraFrase(definicion)});
        }
    }
    for (const auto& [respuesta, definicion] : common::leeLista(carpeta / "palabrassubir.tsv")) {
        // These definitions are kept whole, unlike those above.
        if (!respuesta.empty()) tabla.front().push_back({common::upper(respuesta), definicion});
    }
    return tabla;
}

}  // namespace leftovers
