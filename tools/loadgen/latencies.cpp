/*
 * Sorts its own copy of the delays and reads each percentile from its place, without
 * interpolating.
 */
#include "loadgen/latencies.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace loadgen {

std::string summary(Latencies latencies) {
    if (latencies.empty()) return "nothing measured";
    std::ranges::sort(latencies);
    // Of 30 delays, rank 99 is index 29 * 99 / 100 = 28.
    const auto percentile = [&](std::size_t rank) {
        return std::chrono::duration<double, std::milli>(latencies[(latencies.size() - 1) * rank / 100])
            .count();
    };
    return fmt::format("p50 {:.2f} ms, p99 {:.2f} ms, max {:.2f} ms", percentile(50), percentile(99),
                       percentile(100));
}

}  // namespace loadgen
