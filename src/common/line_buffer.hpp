// Cuts the bytes that arrive on a socket into lines of bounded length.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace common {

class LineBuffer {
public:
    // The limit counts the line feed.
    explicit LineBuffer(std::size_t maxLineBytes) : maxLineBytes_(maxLineBytes) {}

    void append(std::string_view bytes) { pending_ += bytes; }

    // The next whole line, without its line feed.
    std::optional<std::string> takeLine();

    // Whether the next line is too long, finished or not. No line follows one that is.
    bool overflowed() const;

private:
    std::size_t maxLineBytes_;
    std::string pending_;
};

}  // namespace common
