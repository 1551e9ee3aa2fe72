#include "server/web/sign_in_throttle.hpp"

#include <algorithm>

namespace server {
namespace {

constexpr std::chrono::seconds firstWait{5};
constexpr int mostDoublings = 10;

std::chrono::seconds waitAfter(int failures) {
    if (failures < SignInThrottle::freeAttempts) return {};
    const int doublings = std::min(failures - SignInThrottle::freeAttempts, mostDoublings);
    return std::min(firstWait * (1 << doublings), SignInThrottle::longestWait);
}

}  // namespace

bool SignInThrottle::admit(PlayerId account, Time now) {
    Failures& failures = failures_[account];
    if (now < failures.nextAttempt) return false;
    failures.nextAttempt = now + waitAfter(++failures.count);
    return true;
}

}  // namespace server
