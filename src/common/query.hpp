// The query of a web address, as the game writes it and the server reads it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace common {

// Keys and plain values, in their order on the wire. A key may repeat.
using Query = std::vector<std::pair<std::string, std::string>>;

// A line feed becomes CR LF, a blank "+", and every byte but ASCII letters and digits "%XX".
std::string urlEncode(std::string_view text);

// For values that travel as they stand: escapes only the bytes that would alter the query around them.
std::string escapeQuery(std::string_view text);

// Undoes either encoding. A "%" without two hex digits after it stands for itself.
std::string urlDecode(std::string_view text);

// Reads "a=1&b=2", without the leading "?".
Query parseQuery(std::string_view text);

// Writes "a=1&b=2", with each value under urlEncode.
std::string formatQuery(const Query& query);

}  // namespace common
