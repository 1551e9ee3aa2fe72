/*
 * Reads the system clock in whole seconds, rounded down, and turns a time into UTC text or, by
 * flooring it to its day, into a weekday.
 */
#include "server/calendar.hpp"

#include <fmt/chrono.h>

namespace server {

Time systemTime() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

std::string dateText(Time time) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(unixSeconds(time)));
}

std::string monthText(Time time) {
    return fmt::format("{:%Y-%m}", fmt::gmtime(unixSeconds(time)));
}

std::chrono::weekday weekdayOf(Time time) {
    return std::chrono::floor<std::chrono::days>(time);
}

}  // namespace server
