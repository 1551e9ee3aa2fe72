// Makes guessing passwords slow, and keeps the owner of an account out of a guesser's way. Failures count for
// the account and address together, for the account from all addresses and for the address on all accounts;
// past a few free ones, each further attempt doubles the wait for the next. A device that shows the cookie it
// was given when it last signed in to that account counts its own failures only, so that nobody else's can
// hold its owner up.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "server/calendar.hpp"
#include "server/player_id.hpp"

namespace server {

// Attempts past the free ones wait, each twice as long as the one before, up to the longest wait.
struct Pace {
    int free;
    std::chrono::seconds firstWait;
    std::chrono::seconds longestWait;
};

// Counts attempts for each key, and forgets a key after an hour without one.
template <typename Key>
class Paced {
public:
    explicit Paced(Pace pace) : pace_(pace) {}

    bool waits(const Key& key, Time now) const;
    void count(const Key& key, Time now);
    // Takes back the attempt that was counted last.
    void uncount(const Key& key);
    void forget(const Key& key) { attempts_.erase(key); }
    void forgetQuiet(Time now);

private:
    struct Attempts {
        int count = 0;
        Time last;
    };

    Pace pace_;
    std::map<Key, Attempts> attempts_;
};

class SignInThrottle {
public:
    static constexpr int kFreeAttempts = 5;
    static constexpr std::chrono::seconds kFirstWait{5};
    static constexpr std::chrono::seconds kLongestWait = std::chrono::minutes(5);
    // Enough for a household that mistypes, and few enough that guesses spread over many accounts or many
    // addresses soon wait.
    static constexpr int kFreeAcrossAddresses = 10;
    static constexpr int kFreeAcrossAccounts = 20;
    static constexpr std::chrono::seconds kFirstRegistrationWait = std::chrono::minutes(1);
    static constexpr std::chrono::seconds kLongestRegistrationWait = std::chrono::hours(1);
    // Attempts are forgotten after this long without another; the tables are swept as often, so that they
    // stay small.
    static constexpr std::chrono::seconds kMemory = std::chrono::hours(1);

    struct Attempt {
        PlayerId account;
        std::string address;
        std::optional<std::string> device;  // the device cookie's token, when it is valid for the account
    };

    explicit SignInThrottle(int freeRegistrations);

    // An admitted attempt counts as failed until it succeeds, so guessing in parallel gains nothing.
    bool admit(const Attempt& attempt, Time now);
    void succeeded(const Attempt& attempt);

    // Every new account counts, so that one address cannot fill the hashing queue or the table of players.
    bool admitRegistration(const std::string& address, Time now);

private:
    void forgetQuiet(Time now);

    Paced<std::pair<PlayerId, std::string>> devices_;
    Paced<std::pair<PlayerId, std::string>> accountsAtAddresses_;
    Paced<PlayerId> accounts_;
    Paced<std::string> addresses_;
    Paced<std::string> registrations_;
    Time nextSweep_;
};

}  // namespace server
