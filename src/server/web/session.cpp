#include "server/web/session.hpp"

#include <fmt/core.h>

#include "common/account.hpp"
#include "common/text.hpp"

namespace server {
std::string sessionToken(std::string_view cookies) {
    const std::string start = fmt::format("{}=", common::kSessionCookieName);
    for (const std::string& cookie : common::split(common::replaceAll(cookies, " ", ""), ';')) {
        if (cookie.starts_with(start)) return cookie.substr(start.size());
    }
    return {};
}

std::string sessionCookie(std::string_view token) {
    return fmt::format("{}={}; Path=/; Max-Age={}; HttpOnly; SameSite=Strict", common::kSessionCookieName,
                       token, lifetime(TokenKind::Cookie).count());
}

PlayerId signedInPlayer(const Request& request, Store& store, Time now) {
    const auto player = store.accounts().ownerOf(sessionToken(request.cookies), TokenKind::Cookie, now);
    if (!player) throw Refusal(Status::Unauthorized, "sign in first");
    return *player;
}

}  // namespace server
