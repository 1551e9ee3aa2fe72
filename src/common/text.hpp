// UTF-8 text, counted in characters rather than bytes, and the numbers and ids that travel as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// Each byte that belongs to no valid character becomes U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
std::string encode(char32_t character);
bool validUtf8(std::string_view text);

std::string upper(std::string_view text);
std::string lower(std::string_view text);
std::size_t length(std::string_view text);

// The first so many characters.
std::string prefix(std::string_view text, std::size_t characters);

// The longest start that fits in so many bytes without cutting a character.
std::string truncateBytes(std::string_view text, std::size_t bytes);

// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string> split(std::string_view text, char separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// Decimal digits with an optional minus sign, and nothing else.
std::optional<std::int64_t> parseInteger(std::string_view text);

// At most 14 significant digits and no trailing zeros: "300", "0.5".
std::string numberText(double number);

// Whether an id from outside is fit for a file name or an address: 1 to 64 ASCII letters, digits,
// hyphens and underscores.
bool safeId(std::string_view id);

}  // namespace common
