/*
 * Keeps a count and the time of the last attempt for each key, and derives the wait from the two
 * whenever it is asked. An attempt is tested against each table that concerns it and only then
 * entered; a success takes its entries back. Nothing here locks, so all calls must come from one
 * thread. Quiet entries are swept out as a side effect of admitting.
 */
#include "server/web/sign_in_throttle.hpp"

#include <algorithm>

namespace server {
namespace {

// Keeps the shift within an int, however many attempts there are: 65536 times the first wait is
// far past the longest one.
constexpr int kMostDoublings = 16;

template <typename Attempts>
bool isQuiet(const Attempts& attempts, Time now) {
    return attempts.last + SignInThrottle::kMemory < now;
}

// With 5 free, a first wait of 5 seconds and a longest of 300, 4 attempts give no wait, 5 give 5
// seconds, 6 give 10, and 11 give 320, cut to 300.
std::chrono::seconds waitAfter(int attempts, const Pace& pace) {
    if (attempts < pace.free) return {};
    const int doublings = std::min(attempts - pace.free, kMostDoublings);
    return std::min(pace.firstWait * (1 << doublings), pace.longestWait);
}

}  // namespace

template <typename Key>
bool Paced<Key>::waits(const Key& key, Time now) const {
    const auto found = attempts_.find(key);
    // The wait runs from the last counted attempt. No longest wait may exceed kMemory, or a sweep
    // would cut it short; that of registrations just equals it.
    return found != attempts_.end() && now < found->second.last + waitAfter(found->second.count, pace_);
}

template <typename Key>
void Paced<Key>::count(const Key& key, Time now) {
    Attempts& attempts = attempts_[key];
    if (isQuiet(attempts, now)) attempts.count = 0;  // not swept yet, but as good as forgotten
    ++attempts.count;
    attempts.last = now;
}

template <typename Key>
void Paced<Key>::uncount(const Key& key) {
    const auto found = attempts_.find(key);
    // The entry may have been swept since it was counted. The time of the last attempt stays as it
    // is; only the count goes down.
    if (found != attempts_.end() && --found->second.count <= 0) attempts_.erase(found);
}

template <typename Key>
void Paced<Key>::forgetQuiet(Time now) {
    std::erase_if(attempts_, [&](const auto& entry) { return isQuiet(entry.second, now); });
}

// The members are defined in this file, so a Paced with another kind of key needs its own line
// here.
template class Paced<std::pair<PlayerId, std::string>>;
template class Paced<PlayerId>;
template class Paced<std::string>;

SignInThrottle::SignInThrottle(int freeRegistrations)
    : devices_({kFreeAttempts, kFirstWait, kLongestWait}),
      accountsAtAddresses_({kFreeAttempts, kFirstWait, kLongestWait}),
      accounts_({kFreeAcrossAddresses, kFirstWait, kLongestWait}),
      addresses_({kFreeAcrossAccounts, kFirstWait, kLongestWait}),
      registrations_({freeRegistrations, kFirstRegistrationWait, kLongestRegistrationWait}) {}

bool SignInThrottle::admit(const Attempt& attempt, Time now) {
    forgetQuiet(now);
    if (attempt.device) {
        // The account is part of the key, so failures on one account do not slow the same device
        // on another.
        const std::pair device{attempt.account, *attempt.device};
        if (devices_.waits(device, now)) return false;
        devices_.count(device, now);
        return true;
    }
    const std::pair both{attempt.account, attempt.address};
    // All three are asked before any is counted, so a refused attempt neither adds to a count nor
    // prolongs a wait.
    if (accountsAtAddresses_.waits(both, now) || accounts_.waits(attempt.account, now) ||
        addresses_.waits(attempt.address, now)) {
        return false;
    }
    accountsAtAddresses_.count(both, now);
    accounts_.count(attempt.account, now);
    addresses_.count(attempt.address, now);
    return true;
}

// Only the failures of that account at that address are forgotten: anyone may sign in to an account of his
// own between guesses at others', and the account's owner between guesses of strangers.
void SignInThrottle::succeeded(const Attempt& attempt) {
    // A known device was entered in its own table alone, so the other three have nothing to take
    // back.
    if (attempt.device) return devices_.forget({attempt.account, *attempt.device});
    accountsAtAddresses_.forget({attempt.account, attempt.address});
    accounts_.uncount(attempt.account);
    addresses_.uncount(attempt.address);
}

bool SignInThrottle::admitRegistration(const std::string& address, Time now) {
    forgetQuiet(now);
    if (registrations_.waits(address, now)) return false;
    // Nothing takes this back, not even when the name turns out to be taken after the hash.
    registrations_.count(address, now);
    return true;
}

void SignInThrottle::forgetQuiet(Time now) {
    // Sweeps at most once an hour, so an entry may linger for nearly two; count starts such an
    // entry afresh.
    if (now < nextSweep_) return;
    devices_.forgetQuiet(now);
    accountsAtAddresses_.forgetQuiet(now);
    accounts_.forgetQuiet(now);
    addresses_.forgetQuiet(now);
    registrations_.forgetQuiet(now);
    nextSweep_ = now + kMemory;
}

}  // namespace server
