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

bool SignInThrottle::admit(PlayerId account, Time now) {
    Failures& failures = failures_[account];
    if (now < failures.nextAttempt) return false;
    failures.nextAttempt = now + waitAfter(++failures.count);
    return true;
}

}  // namespace server
