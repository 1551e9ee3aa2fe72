#include "server/web/sign_in_throttle.hpp"

#include <algorithm>

namespace server {
namespace {

constexpr std::chrono::seconds kFirstWait{5};
constexpr int kMostDoublings = 10;

std::chrono::seconds waitAfter(int failures) {
    if (failures < SignInThrottle::kFreeAttempts) return {};
    const int doublings = std::min(failures - SignInThrottle::kFreeAttempts, kMostDoublings);
    return std::min(kFirstWait * (1 << doublings), SignInThrottle::kLongestWait);
}

}  // namespace

bool SignInThrottle::admit(PlayerId account, const std::string& address, Time now) {
    forgetQuiet(now);
    Failures& failures = failures_[{account, address}];
    if (now < failures.nextAttempt) return false;
    failures.lastAttempt = now;
    failures.nextAttempt = now + waitAfter(++failures.count);
    return true;
}

void SignInThrottle::forgetQuiet(Time now) {
    if (now < nextSweep_) return;
    std::erase_if(failures_, [&](const auto& entry) { return entry.second.lastAttempt + kMemory < now; });
    nextSweep_ = now + kMemory;
}

}  // namespace server
