/*
 * Presents the account as a social login: the sign-in sheet stands for the login dialog, and graph
 * requests go through the web client it is given. Outcomes reach the game as events to the single
 * listener that start keeps.
 */
#include "platform/services/account/account_login.hpp"

#include <utility>

#include "platform/services/account/account.hpp"
#include "platform/timeline.hpp"

namespace platform {

using Kind = SocialEvent::Kind;

void AccountLogin::start(std::function<void(const SocialEvent&)> listener) {
    if (started()) return;
    listener_ = std::move(listener);
    timeline_.after(Millis{0}, [this] { report({.kind = Kind::Started}); });
}

void AccountLogin::login(const std::vector<std::string>&) {
    // A login during another is dropped; the one event that follows answers both.
    if (std::exchange(asking_, true)) return;
    account_.signIn({}, [this](bool signedIn) {
        // Cleared before the report, so that the listener may log in again at once.
        asking_ = false;
        report({.kind = signedIn ? Kind::LoggedIn : Kind::LoginCancelled});
    });
}

std::string AccountLogin::accessToken() const {
    return account_.accessToken();
}

// The cookie proves who asks, so the access token never has to leave the device.
void AccountLogin::request(const std::string& path) {
    web_.send({.url = graphUrl_ + '/' + path}, [this](const WebEvent& reply) {
        report({.kind = Kind::Reply, .error = !reply.ok(), .body = reply.body});
    });
}

void AccountLogin::report(const SocialEvent& event) const {
    if (listener_) listener_(event);
}

}  // namespace platform
