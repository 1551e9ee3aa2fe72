// Signing in to an account on the game's own server, and asking its graph who the player is.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct SocialEvent {
    enum class Kind { Started, LoggedIn, LoginFailed, LoginCancelled, Reply };

    Kind kind = Kind::Started;
    bool error = false;  // a graph request that failed
    std::string body;    // the JSON text of a graph reply
};

class SocialLogin {
public:
    virtual ~SocialLogin() = default;

    virtual bool started() const = 0;
    // Once a run. The listener hears Started, and every later event.
    virtual void start(std::function<void(const SocialEvent&)> listener) = 0;
    // Opens the sign-in sheet.
    virtual void login(const std::vector<std::string>& permissions) = 0;
    // Held in memory only.
    virtual std::string accessToken() const = 0;
    // A GET of a graph path such as "me/friends".
    virtual void request(const std::string& path) = 0;
};

}  // namespace platform
