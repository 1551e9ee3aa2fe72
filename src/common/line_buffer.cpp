/*
 * Hands over buffered input line by line, until a line reaches the limit and blocks the rest.
 */
#include "common/line_buffer.hpp"

#include <algorithm>

namespace common {

std::optional<std::string> LineBuffer::takeLine() {
    const std::size_t end = pending_.find('\n');
    // Without a line feed, find gives npos, which also lands here.
    if (end >= maxLineBytes_) return std::nullopt;
    std::string line = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    return line;
}

bool LineBuffer::overflowed() const {
    return std::min(pending_.find('\n'), pending_.size()) >= maxLineBytes_;
}

}  // namespace common
