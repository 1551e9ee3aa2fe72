/*
 * Handles UTF-8 text one code point at a time. Decoding, checking and cutting by characters all
 * step through firstCharacter, which takes at least one byte even from a broken sequence, so their
 * loops end on any input. An accent stored as a separate combining mark therefore counts as a
 * character of its own.
 */
#include "common/text.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include <fmt/core.h>
#include <utf8proc.h>

namespace common {
namespace {

constexpr char32_t kReplacementCharacter = U'\uFFFD';
constexpr std::size_t kLongestId = 64;

struct Character {
    char32_t value;
    std::size_t bytes;
    bool valid;
};

// The text must not be empty, or a byte would be reported that isn't there. "Ñ" is C3 91 and gives
// 2 bytes; a lone C3 gives U+FFFD and 1 byte.
Character firstCharacter(std::string_view text) {
    utf8proc_int32_t value = 0;
    const auto bytes = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                        static_cast<utf8proc_ssize_t>(text.size()), &value);
    if (bytes <= 0) return {.value = kReplacementCharacter, .bytes = 1, .valid = false};
    return {.value = static_cast<char32_t>(value), .bytes = static_cast<std::size_t>(bytes), .valid = true};
}

bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool isIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const Character character = firstCharacter(text);
        characters += character.value;
        text.remove_prefix(character.bytes);
    }
    return characters;
}

// A value beyond the Unicode range gets size 0 and so gives an empty string.
std::string encode(char32_t character) {
    std::array<utf8proc_uint8_t, 4> bytes{};
    const auto size = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
    return {bytes.begin(), bytes.begin() + size};
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) text += encode(character);
    return text;
}

// Tests the flag and not the value, so a real U+FFFD in the text passes. Empty text is valid.
bool validUtf8(std::string_view text) {
    while (!text.empty()) {
        const Character character = firstCharacter(text);
        if (!character.valid) return false;
        text.remove_prefix(character.bytes);
    }
    return true;
}

// Maps one code point to one, so the length in characters stays the same.
std::string upper(std::string_view text) {
    std::u32string characters = decode(text);
    for (char32_t& character : characters) {
        character = static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
    }
    return encode(characters);
}

std::string lower(std::string_view text) {
    std::u32string characters = decode(text);
    for (char32_t& character : characters) {
        character = static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(character)));
    }
    return encode(characters);
}

std::size_t length(std::string_view text) {
    return decode(text).size();
}

// Copies the original bytes, so broken ones stay as they are, each counted as one character.
std::string prefix(std::string_view text, std::size_t characters) {
    std::size_t end = 0;
    for (; characters > 0 && end < text.size(); --characters) end += firstCharacter(text.substr(end)).bytes;
    return std::string(text.substr(0, end));
}

std::string truncateBytes(std::string_view text, std::size_t bytes) {
    // Past this return text[bytes] exists: it is the first byte to be cut off. While that is a
    // continuation byte, the cut lies inside a character and moves back: "aÑ" has 3 bytes, so a
    // limit of 2 drops to 1 and leaves "a".
    if (text.size() <= bytes) return std::string(text);
    while (bytes > 0 && isContinuationByte(text[bytes])) --bytes;
    return std::string(text.substr(0, bytes));
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty from would be found at 0 each time and never shorten the text.
    if (from.empty()) return std::string(text);
    std::string result;
    for (auto at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The conversion stops at the first character it can't use, so stop catches "12x", while error
    // catches empty text and overflow.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::string numberText(double number) {
    // From 1e14 upwards this format turns to an exponent: "1e+14".
    return fmt::format("{:.14g}", number);
}

bool safeId(std::string_view id) {
    return !id.empty() && id.size() <= kLongestId && std::ranges::all_of(id, isIdCharacter);
}

}  // namespace common
