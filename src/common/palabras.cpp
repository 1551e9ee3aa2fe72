/*
 * Loads one tab-separated list per category, and tests answers and cuts clues for a round. The
 * constructor reads each file through leeLista, which turns every line into one entry, good or
 * not. Positions carry meaning: a list sits in listas_ at its category's number minus one.
 */
#include "common/palabras.hpp"

#include <algorithm>
#include <fstream>

#include "common/text.hpp"

namespace common {
namespace {

constexpr std::u32string_view kTeclables = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÑÁÉÍÓÚ ";

EntradaPalabra leeEntrada(std::string_view linea) {
    // Files are opened in binary, so a CR LF ending leaves its CR on the last field.
    if (linea.ends_with('\r')) linea.remove_suffix(1);
    std::vector<std::string> campos = split(linea, '\t');
    if (campos.size() != 2 || !validUtf8(linea)) return {};
    return {.respuesta = std::move(campos[0]), .definicion = std::move(campos[1])};
}

}  // namespace

const Categoria* buscaCategoria(int numero) {
    const auto categoria = std::ranges::find(categorias, numero, &Categoria::numero);
    return categoria == categorias.end() ? nullptr : &*categoria;
}

bool jugable(std::string_view respuesta) {
    // Raised first, as kTeclables holds capitals only.
    const std::u32string letras = decode(upper(respuesta));
    return letras.find_first_not_of(U' ') != std::u32string::npos &&
           letras.find_first_not_of(kTeclables) == std::u32string::npos;
}

std::string primeraFrase(std::string_view definicion) {
    const auto fin = definicion.find_first_of("!.");
    return std::string(fin == std::string_view::npos ? definicion : definicion.substr(0, fin + 1));
}

std::vector<EntradaPalabra> leeLista(std::istream& lineas) {
    std::vector<EntradaPalabra> lista;
    for (std::string linea; std::getline(lineas, linea);) lista.push_back(leeEntrada(linea));
    return lista;
}

std::vector<EntradaPalabra> leeLista(const std::filesystem::path& archivo) {
    std::ifstream lineas(archivo, std::ios::binary);
    // A file that did not open fails the first getline, which gives the empty list.
    return leeLista(lineas);
}

Palabras::Palabras(const std::filesystem::path& carpeta) {
    std::ranges::transform(categorias, listas_.begin(), [&carpeta](const Categoria& categoria) {
        return leeLista(carpeta / (std::string(categoria.lista) + ".tsv"));
    });
}

const std::vector<EntradaPalabra>& Palabras::lista(int categoria) const {
    // The lookup guards the index, which relies on categorias being numbered 1 to 10 in order.
    return buscaCategoria(categoria) ? listas_[static_cast<std::size_t>(categoria - 1)] : ninguna_;
}

}  // namespace common
