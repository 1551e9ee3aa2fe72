// A cookie of the game's server, kept between runs in a private file of its own: the session's, which every
// request carries, or the device's, which tells a sign-in that this device has signed in to that account
// before.
#pragma once

#include <string>
#include <string_view>

#include "common/account.hpp"
#include "platform/web.hpp"

namespace platform {

class Files;

struct CookieKind {
    std::string_view name;
    std::string_view file;  // two lines: the server's address and the cookie
};

inline constexpr CookieKind kSessionCookie{common::kSessionCookieName, "session.cookie"};
inline constexpr CookieKind kDeviceCookie{common::kDeviceCookieName, "device.cookie"};

class SessionCookie {
public:
    // A cookie that another server gave is left alone, and never sent.
    SessionCookie(Files& files, std::string serverUrl, CookieKind kind = kSessionCookie);

    // "name=value", or empty.
    const std::string& value() const { return value_; }

    // Adds it to a request for this server, and to no other.
    void attachTo(WebRequest& request) const;

    void keepFrom(const Headers& reply);
    void forget();

private:
    bool isOurs(std::string_view cookie) const;

    Files& files_;
    std::string serverUrl_;
    CookieKind kind_;
    std::string value_;
};

}  // namespace platform
