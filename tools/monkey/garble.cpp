/*
 * Spoils one message by a single random choice: it cuts the text short, swaps all of it for an odd
 * value, inserts one, or, five times in eight, replaces one value inside it.
 */
#include "monkey/garble.hpp"

#include <array>
#include <string_view>

namespace monkey {
namespace {

constexpr std::string_view kPunctuation = "\"{}[]:,|";

constexpr std::array kOddValues{
    "",      "0",     "1",        "-1",         "7",
    "99",    "0.5",   "1e308",    "2147483648", "99999999999999",
    "null",  "true",  "[]",       "{}",         "99999999999999999999",
    "../..", "ñ ñ ñ", "\xC3\x28", "%s%n",       "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

}  // namespace

std::string garbled(std::string text, platform::Random& random) {
    // As a share of the length, so that every call draws alike from `random`.
    const std::size_t at = text.size() * random.between(0, 999) / 1000;
    const std::string odd = random.pick(kOddValues);
    switch (random.between(1, 8)) {
        case 1: return text.substr(0, at);
        case 2: return odd;
        case 3: return text.insert(at, odd);
        default: break;
    }
    // In `{"a":"bc"}` with `at` 0, the colon is at 4, the quote after it is skipped, and only `bc`
    // is replaced. With no separator left, whatever stands before the first punctuation goes
    // instead.
    const std::size_t separator = text.find_first_of(":[", at);
    const std::size_t from = separator == std::string::npos ? 0 : text.find_first_not_of('"', separator + 1);
    if (from == std::string::npos) return text + odd;
    return text.replace(from, text.find_first_of(kPunctuation, from) - from, odd);
}

}  // namespace monkey
