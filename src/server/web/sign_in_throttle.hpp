// Makes guessing a password slow: after a few failures, each attempt on a name doubles the wait for the next.
#pragma once

#include <unordered_map>

#include "server/calendar.hpp"
#include "server/player_id.hpp"

namespace server {

class SignInThrottle {
public:
    static constexpr int kFreeAttempts = 5;
    static constexpr std::chrono::seconds kLongestWait = std::chrono::minutes(5);

    // An admitted attempt counts as failed until it succeeds, so guessing in parallel gains nothing.
    bool admit(PlayerId account, Time now);
    void succeeded(PlayerId account) { failures_.erase(account); }

private:
    struct Failures {
        int count = 0;
        Time nextAttempt;
    };

    std::unordered_map<PlayerId, Failures> failures_;
};

}  // namespace server
