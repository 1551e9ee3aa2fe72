// /auth/register and /auth/login: a name and a password for a cookie.
#pragma once

#include <functional>
#include <string>

#include "server/config.hpp"
#include "server/web/hash_queue.hpp"
#include "server/web/router.hpp"
#include "server/web/sign_in_throttle.hpp"
#include "server/web/store_queue.hpp"

namespace server {

// Passwords are hashed on a loop of their own, where they hold up nothing but other sign-ins. A sign-in's
// address is the connection's peer, or, behind a proxy, the one that the proxy names. Whatever can be
// refused without a hash is refused before one.
class SignIn {
public:
    SignIn(const Config& config, StoreQueue& store, EventLoop& hashing)
        : clock_(config.clock),
          hashCost_(config.hashCost),
          behindProxy_(config.behindProxy),
          store_(store),
          hashes_(hashing),
          throttle_(config.freeRegistrations) {}

    void addRoutes(Router& router);

private:
    struct Attempt {
        std::string name;
        std::string password;
        std::string address;
        std::string device;  // The token of the device cookie that came with it, if any.
        Respond respond;
    };

    Attempt readAttempt(const Request& request, Respond respond) const;

    void createAccount(const Attempt& attempt);
    void logIn(const Attempt& attempt);
    void verify(const Attempt& attempt, const Credentials& credentials,
                const SignInThrottle::Attempt& counted);

    // Answers with an error if the work throws.
    void hash(HashQueue::Kind kind, const Respond& respond, std::function<void()> work);

    // A device that came without a valid cookie of its own gets one.
    Response openSession(Store& store, const Credentials& credentials, bool knownDevice) const;

    Clock clock_;
    HashCost hashCost_;
    bool behindProxy_;
    StoreQueue& store_;
    HashQueue hashes_;
    SignInThrottle throttle_;  // Used on the store's thread only.
};

}  // namespace server
