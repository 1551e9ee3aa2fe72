// Makes guessing a password slow: after a few failures on an account from one address, each further attempt
// from there doubles the wait for the next. The owner, elsewhere, is not held up.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "server/calendar.hpp"
#include "server/player_id.hpp"

namespace server {

class SignInThrottle {
public:
    static constexpr int kFreeAttempts = 5;
    static constexpr std::chrono::seconds kLongestWait = std::chrono::minutes(5);
    // Failures are forgotten after this long without an attempt, so that the table stays small.
    static constexpr std::chrono::seconds kMemory = std::chrono::hours(1);

    // An admitted attempt counts as failed until it succeeds, so guessing in parallel gains nothing.
    bool admit(PlayerId account, const std::string& address, Time now);
    void succeeded(PlayerId account, const std::string& address) { failures_.erase({account, address}); }

private:
    struct Failures {
        int count = 0;
        Time lastAttempt;
        Time nextAttempt;
    };

    void forgetQuiet(Time now);

    std::map<std::pair<PlayerId, std::string>, Failures> failures_;
    Time nextSweep_;
};

}  // namespace server
