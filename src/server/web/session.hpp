// The cookie that tells which player a request comes from.
#pragma once

#include <string>
#include <string_view>

#include "server/net/http.hpp"
#include "server/store/store.hpp"

namespace server {

// The value of the Set-Cookie header that hands out a token.
std::string sessionCookie(std::string_view token);

// The session's token in a Cookie header; empty without one.
std::string sessionToken(std::string_view cookies);

// Refuses with 401 when the cookie is missing, unknown or expired.
PlayerId signedInPlayer(const Request& request, Store& store, Time now);

}  // namespace server
