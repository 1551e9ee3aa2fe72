// /auth/register and /auth/login: a name and a password for a cookie.
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "server/config.hpp"
#include "server/web/router.hpp"
#include "server/web/sign_in_throttle.hpp"
#include "server/web/store_queue.hpp"

namespace server {

// Passwords are hashed on a loop of their own, where they hold up nothing but other sign-ins. A sign-in's
// address is the connection's peer, or, behind a proxy, the one that the proxy names.
class SignIn {
public:
    SignIn(const Config& config, StoreQueue& store, EventLoop& hashing)
        : clock_(config.clock),
          hashCost_(config.hashCost),
          behindProxy_(config.behindProxy),
          store_(store),
          hashing_(hashing) {}

    void addRoutes(Router& router);

private:
    struct Attempt {
        std::string name;
        std::string password;
        std::string address;
        Respond respond;
    };

    enum class Purpose { NewAccount, SignIn };

    Attempt readAttempt(const Request& request, Respond respond) const;

    void createAccount(const Attempt& attempt);
    void logIn(const Attempt& attempt);
    void verify(const Attempt& attempt, const Credentials& credentials);

    // A place in the hashing loop's queue, or a refusal with 503.
    void reserveHash(Purpose purpose);
    void freeHash(Purpose purpose);
    // Frees the reserved place when the work begins.
    void onHashingLoop(Purpose purpose, Respond respond, std::function<void()> work);

    Response openSession(Store& store, PlayerId player) const;

    Clock clock_;
    HashCost hashCost_;
    bool behindProxy_;
    StoreQueue& store_;
    EventLoop& hashing_;
    std::atomic<int> hashesWaiting_ = 0;
    std::atomic<int> newAccountsWaiting_ = 0;
    SignInThrottle throttle_;  // Used on the store's thread only.
};

}  // namespace server
