/*
 * Writes and reads the cookies that carry tokens, and turns a session cookie into a player. The
 * session cookie goes with requests to all paths, the device cookie only with those under
 * "/auth/". Since signedInPlayer reads the store, it belongs in work that runs on the store's
 * thread.
 */
#include "server/web/session.hpp"

#include <fmt/core.h>

#include "common/account.hpp"
#include "common/text.hpp"

namespace server {
namespace {

std::string cookieSetting(std::string_view name, std::string_view token, std::string_view path,
                          TokenKind kind) {
    // Max-Age comes from the token's own kind, so cookie and token run out together. HttpOnly
    // hides the cookie from scripts, and SameSite=Strict keeps browsers from sending it with
    // requests that other sites start.
    return fmt::format("{}={}; Path={}; Max-Age={}; HttpOnly; SameSite=Strict", name, token, path,
                       lifetime(kind).count());
}

}  // namespace

std::string cookieValue(std::string_view cookies, std::string_view name) {
    // The equals sign is part of the match, so that "ab" does not find "abc=1".
    const std::string start = fmt::format("{}=", name);
    // With the blanks gone, "a=1; b=2" splits into pieces that begin with their names. The first
    // match wins.
    for (const std::string& cookie : common::split(common::replaceAll(cookies, " ", ""), ';')) {
        if (cookie.starts_with(start)) return cookie.substr(start.size());
    }
    return {};
}

std::string sessionToken(std::string_view cookies) {
    return cookieValue(cookies, common::kSessionCookieName);
}

std::string sessionCookie(std::string_view token) {
    return cookieSetting(common::kSessionCookieName, token, "/", TokenKind::Cookie);
}

std::string deviceCookie(std::string_view token) {
    return cookieSetting(common::kDeviceCookieName, token, "/auth/", TokenKind::Device);
}

PlayerId signedInPlayer(const Request& request, Store& store, Time now) {
    const auto player = store.accounts().ownerOf(sessionToken(request.cookies), TokenKind::Cookie, now);
    if (!player) throw Refusal(Status::Unauthorized, "sign in first");
    return *player;
}

}  // namespace server
