// Measured delays, summed up in one line.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace loadgen {

using Stopwatch = std::chrono::steady_clock;
using Latencies = std::vector<Stopwatch::duration>;

// "p50 0.12 ms, p99 1.40 ms, max 3.00 ms"
std::string summary(Latencies latencies);

}  // namespace loadgen
