/*
 * Parses and writes JSON and picks typed values out of it. A wrong shape gives a null value or an
 * empty optional instead of an exception, so lookups can be chained and checked once at the end.
 */
#include "shell/json.hpp"

#include <cmath>

#include "common/text.hpp"

namespace shell::json {
namespace {

constexpr int kMayorProfundidad = 32;
const Valor kNulo;

}  // namespace

std::optional<Valor> decodifica(std::string_view texto) {
    bool hondo = false;
    // Returning false only makes the parser drop values while it reads on, so `hondo` remembers
    // that a depth above 32 was met.
    const auto vigila = [&](int profundidad, Valor::parse_event_t, Valor&) {
        hondo |= profundidad > kMayorProfundidad;
        return !hondo;
    };
    Valor valor = Valor::parse(texto, vigila, false);
    if (hondo || valor.is_discarded()) return std::nullopt;
    return std::optional<Valor>(std::in_place, std::move(valor));
}

std::string codifica(const Valor& valor) {
    // Written on one line, with everything outside ASCII escaped and invalid UTF-8 replaced
    // instead of throwing.
    return valor.dump(-1, ' ', true, Valor::error_handler_t::replace);
}

const Valor& campo(const Valor& objeto, std::string_view nombre) {
    // `find` on something that is not an object gives `end()`, hence null. The result refers into
    // `objeto`, which has to outlive it.
    const auto hallado = objeto.find(nombre);
    return hallado == objeto.end() ? kNulo : *hallado;
}

const Valor& primero(const Valor& lista) {
    return lista.is_array() && !lista.empty() ? lista.front() : kNulo;
}

std::optional<std::int64_t> entero(const Valor& valor, std::int64_t minimo, std::int64_t maximo) {
    std::optional<std::int64_t> numero;
    if (valor.is_string()) numero = common::parseInteger(valor.get_ref<const std::string&>());
    if (valor.is_number()) {
        // 7 and 7.0 both give 7, while 7.5 gives nothing. The size is tested before the cast,
        // since converting a double that does not fit is undefined.
        const auto real = valor.get<double>();
        if (real == std::floor(real) && std::abs(real) <= kMayorCantidad)
            numero = static_cast<std::int64_t>(real);
    }
    if (!numero || *numero < minimo || *numero > maximo) return std::nullopt;
    return numero;
}

std::optional<std::string> texto(const Valor& valor) {
    if (valor.is_string()) return valor.get<std::string>();
    // An integer is accepted as its digits, so 15 gives "15"; 1.5 gives nothing.
    if (valor.is_number_integer()) return valor.dump();
    return std::nullopt;
}

std::optional<std::string> id(const Valor& valor) {
    const auto leido = texto(valor);
    return leido && common::safeId(*leido) ? leido : std::nullopt;
}

}  // namespace shell::json
