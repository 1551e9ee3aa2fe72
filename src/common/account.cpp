/*
 * Decides which names and passwords an account may have, and folds names into a form for
 * comparison. Both name rules go through wordsOf(), which checks the length, splits at blanks and
 * tests each character with the rule it is given. The look of a name is made in three steps: case
 * and accents go first, then letters of other scripts become Latin, and last the characters that
 * are drawn alike become one.
 */
#include "common/account.hpp"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>

#include <utf8proc.h>

#include "common/text.hpp"

namespace common {
namespace {

// Letters of Cyrillic and Greek, in lower case, that pass for a Latin one in either case.
constexpr std::pair<char32_t, char32_t> kLookAlikes[] = {
    {U'а', U'a'}, {U'в', U'b'}, {U'е', U'e'}, {U'һ', U'h'}, {U'н', U'h'}, {U'і', U'i'},
    {U'ј', U'j'}, {U'к', U'k'}, {U'ӏ', U'l'}, {U'м', U'm'}, {U'о', U'o'}, {U'р', U'p'},
    {U'ԛ', U'q'}, {U'ѕ', U's'}, {U'с', U'c'}, {U'т', U't'}, {U'у', U'y'}, {U'ԝ', U'w'},
    {U'х', U'x'}, {U'ԁ', U'd'}, {U'α', U'a'}, {U'β', U'b'}, {U'ε', U'e'}, {U'ζ', U'z'},
    {U'η', U'h'}, {U'ι', U'i'}, {U'κ', U'k'}, {U'μ', U'm'}, {U'ν', U'n'}, {U'ο', U'o'},
    {U'ρ', U'p'}, {U'τ', U't'}, {U'υ', U'y'}, {U'χ', U'x'}, {U'ϲ', U'c'}, {U'ı', U'i'},
};

// What the game's fonts draw alike, once case and accents are gone: I, l, 1 and | in all of them; O and 0, B
// and 8, S and $, U and V in the one of the profile card.
constexpr std::pair<char32_t, char32_t> kDrawnAlike[] = {
    {U'i', U'l'}, {U'1', U'l'}, {U'|', U'l'}, {U'0', U'o'}, {U'8', U'b'}, {U'$', U's'}, {U'v', U'u'},
};

constexpr std::u32string_view kSpanishLetters = U"ÁÉÍÓÚÜÑáéíóúüñ¡¿";
constexpr std::size_t kFewestLetters = 2;

// Counts characters, not bytes: "ñandú" is 5 long in 7 bytes. Malformed UTF-8 is refused whatever
// its length.
bool lengthWithin(std::string_view text, std::size_t shortest, std::size_t longest) {
    const std::size_t characters = length(text);
    return validUtf8(text) && characters >= shortest && characters <= longest;
}

bool visible(char32_t character) {
    // The categories run from letters through numbers and punctuation to symbols; spaces and controls follow.
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_SO;
}

// The blank is left out because wordsOf() has already split the name at it; 0x7F is a control
// character.
bool typable(char32_t character) {
    return (character > U' ' && character < 0x7F) || kSpanishLetters.find(character) != kSpanishLetters.npos;
}

// Only upper and lower case letters count, so "A1" has one letter and fails validName(), while
// "Al" passes.
bool letter(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    return category == UTF8PROC_CATEGORY_LU || category == UTF8PROC_CATEGORY_LL;
}

char32_t replaced(char32_t character, std::span<const std::pair<char32_t, char32_t>> pairs) {
    const auto found = std::ranges::find(pairs, character, &std::pair<char32_t, char32_t>::first);
    return found == pairs.end() ? character : found->second;
}

// The length check comes first and also proves the text valid before it is decoded. A blank at
// either end, or two in a row, leaves an empty word: "Ana  Paz" gives "Ana", "" and "Paz", and is
// refused.
template <typename Fits>
bool wordsOf(std::string_view name, Fits fits) {
    return lengthWithin(name, kShortestName, kLongestName) &&
           std::ranges::all_of(split(name, ' '), [&](const std::string& word) {
               return !word.empty() && std::ranges::all_of(decode(word), fits);
           });
}

// Turns "Ñandú" into "nandu". UTF8PROC_STRIPMARK needs the decomposition, which parts a letter
// from its accent so that the accent can be dropped.
std::string foldedCaseAndMarks(std::string_view text) {
    utf8proc_uint8_t* folded = nullptr;
    const auto options = static_cast<utf8proc_option_t>(
        UTF8PROC_STABLE | UTF8PROC_COMPAT | UTF8PROC_DECOMPOSE | UTF8PROC_STRIPMARK | UTF8PROC_CASEFOLD);
    const utf8proc_ssize_t bytes = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                                static_cast<utf8proc_ssize_t>(text.size()), &folded, options);
    // The library allocates the result with malloc, so it is freed with free, which also accepts
    // the null left by a failure.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(folded, &std::free);
    // A negative count is an error code, and the text then comes back unfolded.
    if (bytes < 0) return std::string(text);
    return {reinterpret_cast<const char*>(folded), static_cast<std::size_t>(bytes)};
}

}  // namespace

bool validName(std::string_view name) {
    // The letters are counted only once wordsOf() has accepted the name, so decode() gets valid
    // text here too.
    return wordsOf(name, typable) &&
           static_cast<std::size_t>(std::ranges::count_if(decode(name), letter)) >= kFewestLetters;
}

bool validSignInName(std::string_view name) {
    return wordsOf(name, visible);
}

bool validPassword(std::string_view password) {
    return lengthWithin(password, kShortestPassword, kLongestPassword);
}

std::string nameLook(std::string_view name) {
    std::u32string characters = decode(foldedCaseAndMarks(name));
    // The order matters: a Cyrillic і must become i before the second table can make it l. "Iván"
    // and "1uan" both end as "luan", a form for comparing and not for showing.
    for (char32_t& character : characters)
        character = replaced(replaced(character, kLookAlikes), kDrawnAlike);
    return encode(characters);
}

}  // namespace common
