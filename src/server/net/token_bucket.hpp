// How much a peer may still send: it earns so much a second, and saves up to a burst.
#pragma once

#include <algorithm>
#include <chrono>

#include "server/config.hpp"

namespace server {

class TokenBucket {
public:
    using Instant = std::chrono::steady_clock::time_point;

    TokenBucket(const Allowance& allowance, Instant now)
        : allowance_(allowance), tokens_(allowance.burst), filled_(now) {}

    // Takes the cost if there is that much in hand.
    bool spend(double cost, Instant now) {
        const std::chrono::duration<double> earned = now - filled_;
        tokens_ = std::min(allowance_.burst, tokens_ + earned.count() * allowance_.perSecond);
        filled_ = now;
        if (cost > tokens_) return false;
        tokens_ -= cost;
        return true;
    }

private:
    Allowance allowance_;
    double tokens_;
    Instant filled_;
};

}  // namespace server
