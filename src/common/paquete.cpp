/*
 * Holds a message as a vector of text pairs and turns it into one string and back. Pairs enter
 * through pon alone, which searches before it adds, so a key occurs once and lookups can stop at
 * the first match. Numbers are parsed only when entero asks for them.
 */
#include "common/paquete.hpp"

#include <algorithm>

#include "common/text.hpp"

namespace common {

Paquete::Paquete(std::initializer_list<Par> pares) {
    for (const auto& [clave, valor] : pares) pon(clave, valor);
}

Paquete& Paquete::pon(std::string_view clave, std::string_view valor) {
    const auto par = std::ranges::find(pares_, clave, &Par::first);
    if (par == pares_.end()) {
        pares_.emplace_back(clave, valor);
    } else {
        par->second = valor;
    }
    return *this;
}

Paquete& Paquete::pon(std::string_view clave, std::int64_t valor) {
    return pon(clave, std::to_string(valor));
}

Paquete& Paquete::marca(std::string_view clave) {
    return pon(clave, "true");
}

Paquete& Paquete::quita(std::string_view clave) {
    std::erase_if(pares_, [clave](const Par& par) { return par.first == clave; });
    return *this;
}

const std::string* Paquete::busca(std::string_view clave) const {
    const auto par = std::ranges::find(pares_, clave, &Par::first);
    return par == pares_.end() ? nullptr : &par->second;
}

std::string Paquete::texto(std::string_view clave) const {
    const std::string* valor = busca(clave);
    return valor ? *valor : std::string();
}

std::optional<std::int64_t> Paquete::entero(std::string_view clave) const {
    return parseInteger(texto(clave));
}

std::optional<std::int64_t> Paquete::entero(std::string_view clave, std::int64_t minimo,
                                            std::int64_t maximo) const {
    const auto numero = entero(clave);
    // An empty optional compares less than any number, so a missing or malformed value fails the
    // first test.
    return numero >= minimo && numero <= maximo ? numero : std::nullopt;
}

std::string preparapaquete(const Paquete& paquete, Separadores forma) {
    std::string texto;
    for (const auto& [clave, valor] : paquete.pares()) {
        texto += forma.clave + clave + forma.valor;
        // Only values are filtered; keys go out as they are and must hold no separator. Under
        // kFormaActual, key a with value x]y becomes ]a[xy.
        std::ranges::copy_if(valor, std::back_inserter(texto),
                             [forma](char c) { return c != forma.clave && c != forma.valor; });
    }
    return texto;
}

// The separators are ASCII, so walking the bytes never cuts a character.
Paquete recibepaquete(std::string_view texto, Separadores forma) {
    Paquete paquete;
    std::string clave;
    std::string valor;
    // Null until the first separator, so text ahead of it is dropped.
    std::string* leyendo = nullptr;
    for (const char c : texto) {
        if (c == forma.clave) {
            // A key is stored when the next one begins, and only if a value separator followed it:
            // ]a]b[1 keeps b alone.
            if (leyendo == &valor) paquete.pon(clave, valor);
            clave.clear();
            valor.clear();
            leyendo = &clave;
        } else if (c == forma.valor) {
            valor.clear();
            leyendo = &valor;
        } else if (leyendo) {
            *leyendo += c;
        }
    }
    // No separator closes the last pair, so it is stored here.
    return paquete.pon(clave, valor);
}

}  // namespace common
