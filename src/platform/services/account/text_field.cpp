/*
 * Draws a labelled box and keeps the typed text in it. Every edit goes through show, which keeps
 * the stored value, the visible text and the caret in step.
 */
#include "platform/services/account/text_field.hpp"

#include "common/text.hpp"
#include "platform/sheet.hpp"

namespace platform {
namespace {

constexpr double kLabelHeight = 17;
constexpr double kBoxHeight = 30;
constexpr double kInset = 8;
constexpr Vec kLeftMiddle{0, 0.5};
constexpr Color kBorder = rgb(200, 180, 140);
constexpr Color kFocusedBorder = rgb(140, 70, 30);

}  // namespace

TextField::TextField(const Group& parent, const TextFieldDesc& desc, Callback touched)
    : longest_(desc.longest), secret_(desc.secret) {
    const Group field = parent.group(desc.at);
    const double left = -desc.width / 2;
    // Counted from the top of the label: 17 + 30 / 2 = 32.
    const double middle = kLabelHeight + kBoxHeight / 2;

    // Covers the label and the box together, 47 high, so a press on either one counts.
    field.rect({.size = {desc.width, kLabelHeight + kBoxHeight}, .anchor = kTop, .color = grey(1, 0)})
        .onPress({.began = std::move(touched)});
    field.text({.text = desc.label,
                .font = kSheetFont,
                .size = 12,
                .at = {left, kLabelHeight / 2 - 1},
                .anchor = kLeftMiddle,
                .color = kSheetHeading});
    border_ = field.rect({.size = {desc.width, kBoxHeight}, .at = {0, middle}});
    // Three units smaller than the rectangle beneath it, which leaves a rim of 1.5 on each side as
    // the border.
    field.rect({.size = {desc.width - 3, kBoxHeight - 3}, .at = {0, middle}});
    text_ = field.text({.size = 15,
                        .at = {left + kInset, middle},
                        .anchor = kLeftMiddle,
                        .maxWidth = desc.width - 2 * kInset});
    caret_ = field.rect({.size = {1, 18}, .at = text_.position(), .color = kInk});
    setFocused(false);
}

void TextField::append(std::string_view typed) {
    // Works on characters and not on bytes, so that an "ñ" counts once towards the longest text.
    // Tabs and line breaks fall below the blank and are dropped.
    std::u32string characters = common::decode(typed);
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    show(common::prefix(value_ + common::encode(characters), longest_));
}

void TextField::backspace() {
    // Takes off a whole character, however many bytes it has. The check keeps the count from going
    // below zero.
    if (!value_.empty()) show(common::prefix(value_, common::length(value_) - 1));
}

void TextField::setFocused(bool focused) {
    border_.setColor(focused ? kFocusedBorder : kBorder);
    caret_.setVisible(focused);
}

void TextField::show(std::string value) {
    value_ = std::move(value);
    // A secret "año" shows three dots, while the value keeps the real text.
    text_.setText(secret_ ? common::encode(std::u32string(common::length(value_), U'•')) : value_);
    // Must follow the change of text, as the caret stands one unit past its new width.
    caret_.setX(text_.x() + text_.width() + 1);
}

}  // namespace platform
