// A labelled box with one line of typed text.
#pragma once

#include <string>
#include <string_view>

#include "platform/node.hpp"
#include "platform/time.hpp"

namespace platform {

struct TextFieldDesc {
    std::string label;
    Vec at;  // the top of the label, midway along the box
    double width = 0;
    std::size_t longest = 0;  // in characters
    bool secret = false;      // shows a dot for each character
};

class TextField {
public:
    TextField(const Group& parent, const TextFieldDesc& desc, Callback touched);

    const std::string& value() const { return value_; }

    // Drops control characters, and whatever goes beyond the longest text.
    void append(std::string_view typed);
    void backspace();
    void setFocused(bool focused);

private:
    void show(std::string value);

    std::size_t longest_;
    bool secret_;
    std::string value_;
    Image border_;
    Text text_;
    Image caret_;
};

}  // namespace platform
