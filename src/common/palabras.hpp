// The word categories and their lists.
#pragma once

#include <array>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace common {

struct EntradaPalabra {
    std::string respuesta;  // As written in the list, in any case.
    std::string definicion;

    bool operator==(const EntradaPalabra&) const = default;
};

struct Categoria {
    int numero;
    std::string_view lista;  // The list's file, without ".tsv".
    std::string_view nombre;
    int icono;  // The picture "imagenes categorias/<icono>.png".
};

inline constexpr std::array<Categoria, 10> categorias{{
    {1, "dominicanas", "Diccionario Dominicano", 3},
    {2, "geografia", "Geografía", 9},
    {3, "deportes", "Deportes", 4},
    {4, "historia", "Personajes Históricos", 2},
    {5, "animales", "Reino Animal", 11},
    {6, "arte", "Arte y Entretenimiento", 6},
    {7, "medicina", "Medicina y Ciencias", 13},
    {8, "tecnologiaeinformatica", "Tecnología e Informática", 15},
    {9, "gramatica", "Gramática y Ortografía", 14},
    {10, "miscelaneos", "De todo un poco", 12},
}};

// The category with this number, or null.
const Categoria* buscaCategoria(int numero);

// Whether the keyboard can uncover the whole answer: at least one letter, and only letters and blanks.
bool jugable(std::string_view respuesta);

// Everything up to and including the first "!" or ".": the free clue of a round.
std::string primeraFrase(std::string_view definicion);

// Reads lines of answer, tab, definition. Saved decks hold indexes, so a malformed line keeps its
// place, as an empty entry that is not playable.
std::vector<EntradaPalabra> leeLista(std::istream& lineas);

// As above; a missing file is an empty list.
std::vector<EntradaPalabra> leeLista(const std::filesystem::path& archivo);

// The ten lists, read once from a folder.
class Palabras {
public:
    explicit Palabras(const std::filesystem::path& carpeta);

    // The list of category 1 to 10; empty for any other number.
    const std::vector<EntradaPalabra>& lista(int categoria) const;

private:
    std::array<std::vector<EntradaPalabra>, categorias.size()> listas_;
    std::vector<EntradaPalabra> ninguna_;
};

}  // namespace common
