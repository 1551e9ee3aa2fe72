// How much a peer may still send: it earns so much a second, and saves up to a burst.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <unordered_map>
#include <utility>

#include "server/config.hpp"
#include "server/player_id.hpp"

namespace server {

class TokenBucket {
public:
    using Instant = std::chrono::steady_clock::time_point;

    TokenBucket(const Allowance& allowance, Instant now)
        : allowance_(allowance), tokens_(allowance.burst), filled_(now) {}

    // Takes the cost if there is that much in hand.
    bool spend(double cost, Instant now) {
        fill(now);
        if (cost > tokens_) return false;
        tokens_ -= cost;
        return true;
    }

    // How long until the cost is in hand: nothing when it is now.
    std::chrono::duration<double> waitFor(double cost, Instant now) const {
        return std::chrono::duration<double>(std::max(0.0, (cost - tokensAt(now)) / allowance_.perSecond));
    }

    // A full bucket is as good as a new one.
    bool full(Instant now) const { return tokensAt(now) >= allowance_.burst; }

private:
    // What it holds by then, saved up to the burst.
    double tokensAt(Instant now) const {
        const std::chrono::duration<double> earned = now - filled_;
        return std::min(allowance_.burst, tokens_ + earned.count() * allowance_.perSecond);
    }

    void fill(Instant now) {
        tokens_ = tokensAt(now);
        filled_ = std::max(filled_, now);
    }

    Allowance allowance_;
    double tokens_;
    Instant filled_;
};

// A few buckets for each player, spent together: what he may do across all his connections, however often he
// comes back. Those that have filled again are forgotten now and then, so that the players who have gone cost
// nothing.
template <std::size_t N>
class Allowances {
public:
    using Instant = TokenBucket::Instant;

    explicit Allowances(const std::array<Allowance, N>& allowances) : allowances_(allowances) {}

    using Buckets = std::array<TokenBucket, N>;

    // Takes nothing unless every bucket holds its cost.
    bool spend(PlayerId player, const std::array<double, N>& costs, Instant now) {
        auto& buckets = of(player, now);
        for (std::size_t each = 0; each < N; ++each) {
            if (!affords(buckets[each], costs[each], now)) return false;
        }
        for (std::size_t each = 0; each < N; ++each) buckets[each].spend(costs[each], now);
        return true;
    }

    // The player's buckets, for one who spends only after he has acted. They stand until the next call.
    Buckets& of(PlayerId player, Instant now) {
        if (const auto found = buckets_.find(player); found != buckets_.end()) return found->second;
        if (buckets_.size() >= sweepAt_) forgetFull(now);
        return buckets_.emplace(player, fresh(now, std::make_index_sequence<N>())).first->second;
    }

private:
    static constexpr std::size_t kFirstSweep = 1024;

    // Tried on a copy.
    static bool affords(TokenBucket bucket, double cost, Instant now) { return bucket.spend(cost, now); }

    template <std::size_t... Each>
    Buckets fresh(Instant now, std::index_sequence<Each...>) const {
        return {TokenBucket(allowances_[Each], now)...};
    }

    void forgetFull(Instant now) {
        std::erase_if(buckets_, [now](const auto& entry) {
            return std::ranges::all_of(entry.second,
                                       [now](const TokenBucket& bucket) { return bucket.full(now); });
        });
        sweepAt_ = std::max(kFirstSweep, 2 * buckets_.size());
    }

    std::array<Allowance, N> allowances_;
    std::unordered_map<PlayerId, Buckets> buckets_;
    std::size_t sweepAt_ = kFirstSweep;
};

}  // namespace server
