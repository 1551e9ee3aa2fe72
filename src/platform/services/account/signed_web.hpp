// The web client that the game uses: requests for its own server carry the player's cookie.
#pragma once

#include <string>

#include "platform/web.hpp"

namespace platform {

class Account;

// A request that the server answers with 401 waits while the sign-in sheet renews the cookie, and is then
// sent once more. When that does not help, or the player cancels, only a request that he is waiting for
// brings the sheet back.
class SignedWeb final : public WebClient {
public:
    SignedWeb(Account& account, std::string serverUrl)
        : account_(account), serverUrl_(std::move(serverUrl)) {}

    void send(WebRequest request, WebListener listener) override;
    void poll() override;
    bool busy() const override;

private:
    struct Call {
        WebRequest request;
        WebListener listener;
        std::string cookie;  // the one that it was first sent with
    };

    void sendSigned(WebRequest request, WebListener listener);
    void renew(const Call& call, const WebEvent& refusal);
    void retry(const Call& call);

    Account& account_;
    std::string serverUrl_;
    bool gaveUp_ = false;
};

}  // namespace platform
