// What the sign-in sheet and the server both know about an account.
#pragma once

#include <cstddef>
#include <string_view>

namespace common {

inline constexpr std::string_view kSessionCookieName = "vuzezezuruza_session";

// In characters.
inline constexpr std::size_t kShortestName = 2;
inline constexpr std::size_t kLongestName = 40;
inline constexpr std::size_t kShortestPassword = 6;
inline constexpr std::size_t kLongestPassword = 128;

// Visible characters, with single blanks between words and none at either end.
bool validName(std::string_view name);

bool validPassword(std::string_view password);

}  // namespace common
