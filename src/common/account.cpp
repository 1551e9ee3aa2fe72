#include "common/account.hpp"

#include <algorithm>

#include <utf8proc.h>

#include "common/text.hpp"

namespace common {
namespace {

bool lengthWithin(std::string_view text, std::size_t shortest, std::size_t longest) {
    const std::size_t characters = length(text);
    return validUtf8(text) && characters >= shortest && characters <= longest;
}

bool visible(char32_t character) {
    // The categories run from letters through numbers and punctuation to symbols; spaces and controls follow.
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_SO;
}

bool visibleWord(const std::string& word) {
    return !word.empty() && std::ranges::all_of(decode(word), visible);
}

}  // namespace

bool validName(std::string_view name) {
    return lengthWithin(name, kShortestName, kLongestName) &&
           std::ranges::all_of(split(name, ' '), visibleWord);
}

bool validPassword(std::string_view password) {
    return lengthWithin(password, kShortestPassword, kLongestPassword);
}

}  // namespace common
