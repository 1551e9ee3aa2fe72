#include "platform/services/account/session_cookie.hpp"

#include "common/account.hpp"
#include "common/text.hpp"
#include "platform/files.hpp"
#include "platform/services/account/address.hpp"

namespace platform {
namespace {

// Two lines: the server's address and the cookie.
constexpr std::string_view kFile = "session.cookie";

bool isSessionCookie(std::string_view cookie) {
    const std::vector<std::string> parts = common::split(cookie, '=');
    return parts.size() == 2 && parts[0] == common::kSessionCookieName && common::safeId(parts[1]);
}

}  // namespace

SessionCookie::SessionCookie(Files& files, std::string serverUrl)
    : files_(files), serverUrl_(std::move(serverUrl)) {
    const std::vector<std::string> lines = common::split(files_.read(kFile).value_or(""), '\n');
    if (lines.size() == 2 && lines[0] == serverUrl_ && isSessionCookie(lines[1])) value_ = lines[1];
}

void SessionCookie::attachTo(WebRequest& request) const {
    if (!value_.empty() && liesBelow(request.url, serverUrl_)) request.headers.emplace_back("Cookie", value_);
}

void SessionCookie::keepFrom(const Headers& reply) {
    for (const auto& [name, text] : reply) {
        const std::string cookie = text.substr(0, text.find(';'));
        if (name != "set-cookie" || !isSessionCookie(cookie)) continue;
        value_ = cookie;
        files_.write(kFile, serverUrl_ + '\n' + value_);
        files_.excludeFromBackup(kFile);
    }
}

void SessionCookie::forget() {
    value_.clear();
    files_.remove(kFile);
}

}  // namespace platform
