// The flat key/value message that two games send each other through the chat server.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace common {

// Every value is text, as it is on the wire. Pairs keep the order in which their keys were first put.
class Paquete {
public:
    using Par = std::pair<std::string, std::string>;

    Paquete() = default;
    Paquete(std::initializer_list<Par> pares);

    // Each replaces what the key held.
    Paquete& pon(std::string_view clave, std::string_view valor);
    Paquete& pon(std::string_view clave, std::int64_t valor);
    Paquete& marca(std::string_view clave);  // sets it to "true"
    Paquete& quita(std::string_view clave);

    bool tiene(std::string_view clave) const { return busca(clave) != nullptr; }
    // Empty for a key that is missing.
    std::string texto(std::string_view clave) const;
    // Nothing unless the value is a whole number, and within the bounds where they are given.
    std::optional<std::int64_t> entero(std::string_view clave) const;
    std::optional<std::int64_t> entero(std::string_view clave, std::int64_t minimo,
                                       std::int64_t maximo) const;
    bool cierto(std::string_view clave) const { return texto(clave) == "true"; }

    const std::vector<Par>& pares() const { return pares_; }

private:
    const std::string* busca(std::string_view clave) const;

    std::vector<Par> pares_;
};

// The characters that stand before each key and before each value.
struct Separadores {
    char clave;
    char valor;
};

inline constexpr Separadores kFormaActual{']', '['};
inline constexpr Separadores kFormaAntigua{'|', ':'};

// There is no escape: the separators are left out of the values.
std::string preparapaquete(const Paquete& paquete, Separadores forma = kFormaActual);

// Any text decodes. The last pair of a key wins, and so does the last value of a pair.
Paquete recibepaquete(std::string_view texto, Separadores forma = kFormaActual);

}  // namespace common
