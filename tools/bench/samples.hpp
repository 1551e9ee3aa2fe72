// Taking measurements, and summing many of them up.
#pragma once

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

namespace bench {

class Stopwatch {
public:
    static constexpr clockid_t kWall = CLOCK_MONOTONIC;
    // Counts only the time this thread spends on a processor. Sleeping and the work of other
    // threads do not show.
    static constexpr clockid_t kThisThread = CLOCK_THREAD_CPUTIME_ID;

    explicit Stopwatch(clockid_t clock = kWall) : clock_(clock) {}

    double millis() const { return now(clock_) - start_; }
    // Up to a moment on the same clock, in milliseconds.
    double millisUntil(double moment) const { return moment - start_; }

    static double now(clockid_t clock) {
        timespec time{};
        ::clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

private:
    clockid_t clock_;
    // Declared after the clock it reads, since members are initialised in order of declaration.
    double start_ = now(clock_);
};

class Samples {
public:
    // Keeps the list sorted at every insertion, so the quantiles and the worst value are plain
    // look-ups.
    void add(double value) { sorted_.insert(std::ranges::upper_bound(sorted_, value), value); }

    double median() const { return quantile(0.5); }
    double p99() const { return quantile(0.99); }
    double worst() const { return sorted_.empty() ? 0 : sorted_.back(); }
    std::size_t count() const { return sorted_.size(); }

private:
    // The nearest rank: the share of the count, rounded up, less one for the index. Of 15 samples
    // the median is at index 7, and p99 is at index 14, the largest. With no samples the index
    // wraps around and at() throws.
    double quantile(double share) const {
        return sorted_.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted_.size()))) -
                          1);
    }

    std::vector<double> sorted_;
};

}  // namespace bench
