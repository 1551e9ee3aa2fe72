/*
 * Escapes text for a web query and takes such a query apart again. parseQuery splits first and
 * decodes afterwards, so that an escaped & or = does not act as a separator. formatQuery goes the
 * other way but encodes values only, so its keys must need no escape.
 */
#include "common/query.hpp"

#include <charconv>
#include <optional>

#include <fmt/core.h>

#include "common/text.hpp"

namespace common {
namespace {

bool isAlphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isHarmlessInQuery(char c) {
    // Absent are & and #, which would end the value, %, which could start an escape, and +, which
    // reads back as a blank.
    constexpr std::string_view kPunctuation = "-._~!$'()*,;:@/?=";
    return isAlphanumeric(c) || kPunctuation.find(c) != std::string_view::npos;
}

std::string percentEscape(char byte) {
    // Where char is signed, the byte C3 is -61 and would print as -3D without the cast.
    return fmt::format("%{:02X}", static_cast<unsigned char>(byte));
}

// The byte that a leading "%XX" stands for.
std::optional<char> leadingEscape(std::string_view text) {
    if (text.size() < 3 || text.front() != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* const end = text.data() + 3;
    // Parsing stops at the first character that is no hex digit, so %4G falls short of the end and
    // is refused.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

}  // namespace

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : replaceAll(text, "\n", "\r\n")) {
        if (isAlphanumeric(c)) {
            encoded += c;
        } else {
            encoded += c == ' ' ? "+" : percentEscape(c);
        }
    }
    return encoded;
}

std::string escapeQuery(std::string_view text) {
    std::string escaped;
    for (const char c : text) escaped += isHarmlessInQuery(c) ? std::string(1, c) : percentEscape(c);
    return escaped;
}

std::string urlDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const auto escaped = leadingEscape(text);
        decoded += escaped.value_or(text.front() == '+' ? ' ' : text.front());
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

Query parseQuery(std::string_view text) {
    Query query;
    for (const std::string& entry : split(text, '&')) {
        if (entry.empty()) continue;
        const auto equals = entry.find('=');
        // Only the first = divides, so a=b=c gives a the value b=c; without one the value is
        // empty.
        const std::string value = equals == std::string::npos ? "" : entry.substr(equals + 1);
        query.emplace_back(urlDecode(entry.substr(0, equals)), urlDecode(value));
    }
    return query;
}

std::string formatQuery(const Query& query) {
    std::string text;
    for (const auto& [key, value] : query) {
        if (!text.empty()) text += '&';
        text += key + '=' + urlEncode(value);
    }
    return text;
}

}  // namespace common
