// What the sign-in sheet and the server both know about an account.
#pragma once

#include <cstddef>
#include <string_view>

namespace common {

inline constexpr std::string_view sessionCookieName = "vuzezezuruza_session";

// In characters.
inline constexpr std::size_t shortestName = 2;
inline constexpr std::size_t longestName = 40;
inline constexpr std::size_t shortestPassword = 6;
inline constexpr std::size_t longestPassword = 128;

// Visible characters, with single blanks between words and none at either end.
bool validName(std::string_view name);

bool validPassword(std::string_view password);

}  // namespace common
