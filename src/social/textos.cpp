/*
 * Turns names, player numbers and times into the texts of the social screens, and a typed code
 * back into a number. ultimaVez reads both of its times with leeFecha and words the difference
 * through hace, while nombreCorto finishes with nombreLegible, so short names follow the same
 * limit on word length. Nothing here keeps state between calls.
 */
#include "social/textos.hpp"

#include <algorithm>
#include <array>
#include <chrono>

#include <fmt/format.h>

#include "common/text.hpp"

namespace social {
namespace {

using namespace std::chrono;

// CodigoJugador writes these two and numeroDelCodigo strips them by length alone, so both
// directions change together.
constexpr std::string_view kPrefijo = "0012";
constexpr std::string_view kSufijo = "5000";

std::optional<sys_seconds> leeFecha(std::string texto) {
    std::ranges::replace_if(
        texto, [](char c) { return c == ' ' || c == ':'; }, '-');
    const std::vector<std::string> trozos = common::split(texto, '-');
    // Year, month, day, hour, minute, second; 60 lets a leap second through.
    constexpr std::array kMaximos{9999, 12, 31, 23, 59, 60};
    if (trozos.size() != kMaximos.size()) return {};

    std::array<int, kMaximos.size()> campos{};
    for (std::size_t i = 0; i < campos.size(); ++i) {
        const auto valor = common::parseInteger(trozos[i]);
        if (!valor || *valor > kMaximos[i]) return {};
        campos[i] = static_cast<int>(*valor);
    }
    const auto [anio, mes, dia, hora, minuto, segundo] = campos;
    const year_month_day fecha = year{anio} / mes / dia;
    // The limits alone would accept February 30 or a month 0; the calendar check refuses them.
    if (!fecha.ok()) return {};
    return sys_days{fecha} + hours{hora} + minutes{minuto} + seconds{segundo};
}

std::string hace(const std::string& cuanto) {
    return fmt::format("{} Hace\n{}", kEnLinea, cuanto);
}

}  // namespace

std::string nombreLegible(std::string_view nombre) {
    constexpr std::size_t kPalabraMasLarga = 16;
    constexpr std::size_t kLoQueQueda = 12;
    std::vector<std::string> palabras = common::split(nombre, ' ');
    for (std::string& palabra : palabras) {
        // A word of 16 stays whole, while one of 17 becomes 12 and three dots.
        if (common::length(palabra) > kPalabraMasLarga)
            palabra = common::prefix(palabra, kLoQueQueda) + "...";
    }
    return fmt::to_string(fmt::join(palabras, " "));
}

std::string nombreCorto(std::string_view nombre, int palabras) {
    std::string corto;
    for (const char c : nombre) {
        // Each blank uses up one word: "ana maria lopez" with 2 gives "ANA MARIA". Starting from 0
        // the count never comes to 0, and the whole name stays.
        if (c == ' ' && --palabras == 0) break;
        corto += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return nombreLegible(corto);
}

std::string CodigoJugador(std::int64_t idjugador) {
    return fmt::format("#{}{}{}", kPrefijo, idjugador, kSufijo);
}

std::optional<std::string> numeroDelCodigo(std::string_view tecleado) {
    constexpr std::size_t kRelleno = kPrefijo.size() + kSufijo.size();
    // Eight characters are filler, so a number needs at least nine: "0012755000" gives "75".
    if (tecleado.size() <= kRelleno) return {};
    return std::string(tecleado.substr(kPrefijo.size(), tecleado.size() - kRelleno));
}

std::string ultimaVez(const std::string& fecha, const std::string& ahora) {
    constexpr days kMes{30};
    const auto entonces = leeFecha(fecha);
    const auto hoy = leeFecha(ahora);
    // A time that can't be read counts as 30 days, which lands in the month's text below.
    const seconds pasado = entonces && hoy ? *hoy - *entonces : kMes;

    if (pasado >= kMes) return hace("+ de 1 Mes.");
    if (const auto dias = floor<days>(pasado).count(); dias > 0) {
        return hace(dias == 1 ? "1 Día." : fmt::format("{} Días.", dias));
    }
    if (const auto horas = floor<hours>(pasado).count(); horas > 0) {
        return hace(horas == 1 ? "1 Hora." : fmt::format("{} Horas.", horas));
    }
    // Five minutes or less count as online, and so does a time that lies after `ahora`.
    if (const auto minutos = floor<minutes>(pasado).count(); minutos > 5) {
        return hace(fmt::format("{} Minutos", minutos));
    }
    return std::string(kEnLinea);
}

}  // namespace social
