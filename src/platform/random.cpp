#include "platform/random.hpp"

namespace platform {

// SplitMix64. The standard distributions are avoided because their results differ between libraries.
int Random::between(int low, int high) {
    if (high <= low) return low;
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    bits ^= bits >> 31;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(bits % span));
}

}  // namespace platform
