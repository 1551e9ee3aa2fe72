/*
 * Writes, reads and screens the lines of the chat port. Writing and reading share one table, which
 * gives each verb its word and its number of fields. The parser eats the line from the front,
 * first the word and then a tab and a field at a time. It does not look for control characters or
 * bad UTF-8, which plainChatLine() checks separately.
 */
#include "common/chat_line.hpp"

#include <algorithm>
#include <array>

#include "common/text.hpp"

namespace common {
namespace {

struct Form {
    ChatVerb verb;
    std::string_view word;
    std::size_t fields;
};

// Every ChatVerb needs a row, because formatChatLine() uses what it finds here without a test for
// the end.
constexpr std::array kForms{
    Form{ChatVerb::Hello, "HELLO", 3},       Form{ChatVerb::Listen, "LISTEN", 3},
    Form{ChatVerb::Whisper, "TO", 2},        Form{ChatVerb::Join, "JOIN", 1},
    Form{ChatVerb::Say, "SAY", 1},           Form{ChatVerb::Ping, "PING", 0},
    Form{ChatVerb::Welcome, "WELCOME", 1},   Form{ChatVerb::Refused, "REFUSED", 1},
    Form{ChatVerb::Whispered, "FROM", 3},    Form{ChatVerb::Said, "SAID", 4},
    Form{ChatVerb::Joined, "JOINED", 3},     Form{ChatVerb::Left, "LEFT", 3},
    Form{ChatVerb::Clients, "CLIENTS", 2},   Form{ChatVerb::Notice, "NOTICE", 0},
    Form{ChatVerb::Pong, "PONG", 0},         Form{ChatVerb::Rooms, "ROOMS", 3},
    Form{ChatVerb::RoomCall, "ROOM", 2},     Form{ChatVerb::RoomAnswer, "ROOMREPLY", 2},
    Form{ChatVerb::RoomNews, "ROOMNEWS", 2}, Form{ChatVerb::Push, "PUSH", 1},
};

// Removes and returns the text before the first tab, leaving the tab.
std::string_view takeUntilTab(std::string_view& text) {
    // Without a tab, find() gives npos and the whole text is taken, which leaves `text` empty.
    const std::string_view taken = text.substr(0, text.find('\t'));
    text.remove_prefix(taken.size());
    return taken;
}

bool controlByte(char byte) {
    // Where char is signed, the bytes of accented letters are negative and would pass for controls
    // below 0x20.
    const auto value = static_cast<unsigned char>(byte);
    return (value < 0x20 && byte != '\t') || value == 0x7F;
}

// U+0080 to U+009F, the second set of controls. In valid UTF-8 a 0xC2 always starts a character.
bool hasSecondControls(std::string_view line) {
    // The bytes C2 85 are U+0085 and are caught; C2 A1 is "¡" and passes.
    for (std::size_t at = line.find('\xC2'); at != line.npos; at = line.find('\xC2', at + 1)) {
        if (at + 1 < line.size() && static_cast<unsigned char>(line[at + 1]) <= 0x9F) return true;
    }
    return false;
}

}  // namespace

// A Whisper with the fields "7" and "a", line feed, "b" becomes TO, tab, 7, tab, a//b and a line
// feed. Replacing the inner feed keeps one message on one line.
std::string formatChatLine(ChatVerb verb, std::initializer_list<std::string_view> fields) {
    std::string line(std::ranges::find(kForms, verb, &Form::verb)->word);
    for (const std::string_view field : fields) line.append("\t").append(replaceAll(field, "\n", "//"));
    line += '\n';
    return line;
}

std::optional<ChatLine> parseChatLine(std::string_view line) {
    const auto form = std::ranges::find(kForms, takeUntilTab(line), &Form::word);
    if (form == kForms.end()) return std::nullopt;
    // The loop below does not run for a verb without fields, so text after it has to be refused
    // here.
    if (form->fields == 0 && !line.empty()) return std::nullopt;

    ChatLine parsed{.verb = form->verb};
    for (std::size_t remaining = form->fields; remaining > 0; --remaining) {
        // What is left is either empty, which means a missing field, or starts with the tab that
        // is dropped next.
        if (line.empty()) return std::nullopt;
        line.remove_prefix(1);
        // The last field takes all the rest, tabs included, so a surplus tab in a Whisper becomes
        // part of its text.
        const std::string_view field = remaining == 1 ? line : takeUntilTab(line);
        if (field.empty()) return std::nullopt;
        parsed.fields.emplace_back(field);
    }
    return parsed;
}

bool plainChatLine(std::string_view line) {
    return std::ranges::none_of(line, controlByte) && validUtf8(line) && !hasSecondControls(line);
}

}  // namespace common
