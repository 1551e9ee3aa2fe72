/*
 * Raises and reads the descriptor limit with getrlimit and setrlimit, and counts the open
 * descriptors through /proc, which ties the count to Linux.
 */
#include "server/file_limit.hpp"

#include <filesystem>
#include <iterator>
#include <limits>

#include <sys/resource.h>

namespace server {

void raiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    // The hard limit is as far as an unprivileged process may go.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

std::size_t openFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
    // No limit becomes the largest size_t, so comparisons still hold.
    if (limit.rlim_cur == RLIM_INFINITY) return std::numeric_limits<std::size_t>::max();
    return static_cast<std::size_t>(limit.rlim_cur);
}

std::size_t openFiles() {
    std::error_code error;
    const std::filesystem::directory_iterator files("/proc/self/fd", error);
    return error ? 0 : static_cast<std::size_t>(std::distance(files, {}));
}

}  // namespace server
