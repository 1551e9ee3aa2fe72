// The cookie of the game's server, kept between runs in a private file of its own.
#pragma once

#include <string>

#include "platform/web.hpp"

namespace platform {

class Files;

class SessionCookie {
public:
    // A cookie that another server gave is left alone, and never sent.
    SessionCookie(Files& files, std::string serverUrl);

    // "name=value", or empty.
    const std::string& value() const { return value_; }

    // Adds it to a request for this server, and to no other.
    void attachTo(WebRequest& request) const;

    void keepFrom(const Headers& reply);
    void forget();

private:
    Files& files_;
    std::string serverUrl_;
    std::string value_;
};

}  // namespace platform
