// The social login, given by an account on the game's own server.
#pragma once

#include <string>

#include "platform/services/social_login.hpp"

namespace platform {

class Account;
class Timeline;
class WebClient;

class AccountLogin final : public SocialLogin {
public:
    AccountLogin(Account& account, WebClient& web, Timeline& timeline, std::string graphUrl)
        : account_(account), web_(web), timeline_(timeline), graphUrl_(std::move(graphUrl)) {}

    bool started() const override { return static_cast<bool>(listener_); }
    void start(std::function<void(const SocialEvent&)> listener) override;
    // An account holds a name and friends and nothing else, so there are no permissions to grant.
    void login(const std::vector<std::string>& permissions) override;
    std::string accessToken() const override;
    void request(const std::string& path) override;

private:
    void report(const SocialEvent& event) const;

    Account& account_;
    WebClient& web_;
    Timeline& timeline_;
    std::string graphUrl_;
    std::function<void(const SocialEvent&)> listener_;
    bool asking_ = false;
};

}  // namespace platform
