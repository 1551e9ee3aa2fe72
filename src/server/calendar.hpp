// The server's clock, and dates as the game reads them. Everything is UTC.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace server {

using Time = std::chrono::sys_seconds;

// Called from any of the server's threads.
using Clock = std::function<Time()>;

Time systemTime();

inline std::int64_t unixSeconds(Time time) {
    return time.time_since_epoch().count();
}

// "2020-05-10 12:00:00"
std::string dateText(Time time);

// "2020-05"
std::string monthText(Time time);

std::chrono::weekday weekdayOf(Time time);

}  // namespace server
