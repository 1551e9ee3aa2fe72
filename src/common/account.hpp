// What the sign-in sheet and the server both know about an account.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace common {

inline constexpr std::string_view kSessionCookieName = "vuzezezuruza_session";
// Tells the server that this device has signed in to the account before, so that it need not wait behind
// strangers' failures.
inline constexpr std::string_view kDeviceCookieName = "vuzezezuruza_device";

// In characters.
inline constexpr std::size_t kShortestName = 2;
inline constexpr std::size_t kLongestName = 40;
inline constexpr std::size_t kShortestPassword = 6;
inline constexpr std::size_t kLongestPassword = 128;

// What a new account may be called: Latin letters with the accents and ñ of Spanish, digits and the marks of
// a keyboard, with single blanks between words and none at either end, and at least two letters.
bool validName(std::string_view name);

// What an existing account may be called. The first accounts took any visible characters.
bool validSignInName(std::string_view name);

bool validPassword(std::string_view password);

// The form in which names that a player could not tell apart are equal: without case or accents, with the
// letters of other scripts that look Latin taken for those Latin letters, and with the characters that the
// game's fonts draw alike taken for one another.
std::string nameLook(std::string_view name);

}  // namespace common
