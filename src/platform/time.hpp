// The unit of every delay and duration in the game.
#pragma once

#include <chrono>
#include <functional>

namespace platform {

using Millis = std::chrono::milliseconds;
using Callback = std::function<void()>;

inline constexpr int kFramesPerSecond = 30;

}  // namespace platform
