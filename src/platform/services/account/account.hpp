// The player's account on the game's own server: signing in to it, and the cookies that prove it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/account/session_cookie.hpp"
#include "platform/services/account/sign_in_sheet.hpp"
#include "platform/settings.hpp"

namespace platform {

class Account {
public:
    Account(std::unique_ptr<WebClient> network, const Settings& settings, Files& files, Display& display,
            System& system);

    // Sends requests as they are, without the cookie.
    WebClient& network() const { return *network_; }
    SessionCookie& cookie() { return cookie_; }

    // Held in memory only.
    const std::string& accessToken() const { return accessToken_; }

    // Opens the sheet, or joins the one that is open. It stays until the player has signed in or cancels.
    void signIn(const std::string& notice, std::function<void(bool signedIn)> done);

private:
    void submit(const SignInForm& form);
    std::optional<std::string> objection(const SignInForm& form) const;
    void answered(const WebEvent& reply);
    void finish(bool signedIn);

    std::unique_ptr<WebClient> network_;
    const Settings& settings_;
    Display& display_;
    System& system_;
    SessionCookie cookie_;
    SessionCookie device_;  // sent with a sign-in only
    std::string accessToken_;
    std::shared_ptr<SignInSheet> sheet_;
    bool submitting_ = false;
    std::vector<std::function<void(bool)>> waiting_;
};

}  // namespace platform
