/*
 * Keeps one cookie in memory and in a file, next to the address of the server that gave it. Both
 * the file and the server's replies pass through isOurs before a value is taken.
 */
#include "platform/services/account/session_cookie.hpp"

#include "common/account.hpp"
#include "common/text.hpp"
#include "platform/files.hpp"
#include "platform/services/account/address.hpp"

namespace platform {

SessionCookie::SessionCookie(Files& files, std::string serverUrl, CookieKind kind)
    : files_(files), serverUrl_(std::move(serverUrl)), kind_(kind) {
    const std::vector<std::string> lines = common::split(files_.read(kind_.file).value_or(""), '\n');
    // A file with another address or a damaged cookie leaves the value empty, as a missing file
    // does.
    if (lines.size() == 2 && lines[0] == serverUrl_ && isOurs(lines[1])) value_ = lines[1];
}

// Exactly one equals sign is allowed: "name=a=b" splits into three parts and is refused.
bool SessionCookie::isOurs(std::string_view cookie) const {
    const std::vector<std::string> parts = common::split(cookie, '=');
    return parts.size() == 2 && parts[0] == kind_.name && common::safeId(parts[1]);
}

void SessionCookie::attachTo(WebRequest& request) const {
    if (!value_.empty() && liesBelow(request.url, serverUrl_)) request.headers.emplace_back("Cookie", value_);
}

void SessionCookie::keepFrom(const Headers& reply) {
    for (const auto& [name, text] : reply) {
        // Cuts off the attributes: "name=abc; Path=/" becomes "name=abc". Without a semicolon the
        // whole text stays.
        const std::string cookie = text.substr(0, text.find(';'));
        if (name != "set-cookie" || !isOurs(cookie)) continue;
        value_ = cookie;
        files_.write(kind_.file, serverUrl_ + '\n' + value_);
        files_.excludeFromBackup(kind_.file);
    }
}

void SessionCookie::forget() {
    value_.clear();
    files_.remove(kind_.file);
}

}  // namespace platform
