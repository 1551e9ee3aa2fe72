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

constexpr std::array kForms{
    Form{ChatVerb::Hello, "HELLO", 3},     Form{ChatVerb::Listen, "LISTEN", 3},
    Form{ChatVerb::Whisper, "TO", 2},      Form{ChatVerb::Join, "JOIN", 1},
    Form{ChatVerb::Say, "SAY", 1},         Form{ChatVerb::Ping, "PING", 0},
    Form{ChatVerb::Welcome, "WELCOME", 1}, Form{ChatVerb::Refused, "REFUSED", 1},
    Form{ChatVerb::Whispered, "FROM", 3},  Form{ChatVerb::Said, "SAID", 4},
    Form{ChatVerb::Joined, "JOINED", 3},   Form{ChatVerb::Left, "LEFT", 3},
    Form{ChatVerb::Clients, "CLIENTS", 2}, Form{ChatVerb::Notice, "NOTICE", 0},
    Form{ChatVerb::Pong, "PONG", 0},
};

// Removes and returns the text before the first tab, leaving the tab.
std::string_view takeUntilTab(std::string_view& text) {
    const std::string_view taken = text.substr(0, text.find('\t'));
    text.remove_prefix(taken.size());
    return taken;
}

}  // namespace

std::string formatChatLine(ChatVerb verb, std::initializer_list<std::string_view> fields) {
    std::string line(std::ranges::find(kForms, verb, &Form::verb)->word);
    for (const std::string_view field : fields) line.append("\t").append(replaceAll(field, "\n", "//"));
    line += '\n';
    return line;
}

std::optional<ChatLine> parseChatLine(std::string_view line) {
    const auto form = std::ranges::find(kForms, takeUntilTab(line), &Form::word);
    if (form == kForms.end()) return std::nullopt;
    if (form->fields == 0 && !line.empty()) return std::nullopt;

    ChatLine parsed{.verb = form->verb};
    for (std::size_t remaining = form->fields; remaining > 0; --remaining) {
        if (line.empty()) return std::nullopt;
        line.remove_prefix(1);
        const std::string_view field = remaining == 1 ? line : takeUntilTab(line);
        if (field.empty()) return std::nullopt;
        parsed.fields.emplace_back(field);
    }
    return parsed;
}

}  // namespace common
