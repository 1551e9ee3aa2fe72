// An HTML page cut down to what the web view shows: its title, its text, its pictures and its links.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct WebPage {
    struct Block {
        enum class Kind { Heading, Paragraph, Link, Picture };

        Kind kind = Kind::Paragraph;
        std::string text;     // of a picture: what it shows, in words
        std::string address;  // of a link or a picture: absolute, and http or https
        double aspect = 0;    // of a picture: its height over its width, when the page says

        friend bool operator==(const Block&, const Block&) = default;
    };

    std::string title;
    std::vector<Block> blocks;
};

// Takes any bytes at all, and keeps only so much of a very long page. `address` is where it came from.
WebPage readPage(std::string_view html, std::string_view address);

// Where a link on the page at `base` leads. Empty when that is no other web page.
std::string resolveLink(std::string_view base, std::string_view link);

}  // namespace platform
