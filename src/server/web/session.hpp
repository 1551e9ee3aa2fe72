// The cookies that tell which player a request comes from, and that a device has signed in before.
#pragma once

#include <string>
#include <string_view>

#include "server/net/http.hpp"
#include "server/store/store.hpp"

namespace server {

// The values of the Set-Cookie headers that hand out a token.
std::string sessionCookie(std::string_view token);
std::string deviceCookie(std::string_view token);

// The value of the cookie of that name in a Cookie header, or empty.
std::string cookieValue(std::string_view cookies, std::string_view name);

// The session's token in a Cookie header; empty without one.
std::string sessionToken(std::string_view cookies);

// Refuses with 401 when the cookie is missing, unknown or expired.
PlayerId signedInPlayer(const Request& request, Store& store, Time now);

}  // namespace server
