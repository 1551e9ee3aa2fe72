// The chat's framing: from the bytes on a socket to lines, and from a line to its fields.
#include <vector>

#include "common/chat_line.hpp"
#include "common/line_buffer.hpp"
#include "fuzz/target.hpp"

namespace {

using namespace common;
using fuzz::require;

// Small, so that short inputs overflow it.
constexpr std::size_t kLongestLine = 64;

// Feeds the stream in pieces of bytesPerRead bytes and takes out what is complete after each
// piece, so a line may end in any of them. bytesPerRead must be above zero, or the loop would not
// move on. An overflow ends it early.
std::vector<std::string> linesOf(std::string_view stream, std::size_t bytesPerRead) {
    LineBuffer buffer(kLongestLine);
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < stream.size() && !buffer.overflowed(); at += bytesPerRead) {
        buffer.append(stream.substr(at, bytesPerRead));
        while (auto line = buffer.takeLine()) lines.push_back(std::move(*line));
    }
    return lines;
}

void checkAsText(std::string_view text) {
    const std::string wire = formatChatLine(ChatVerb::Whisper, {"7", text});
    // find gives the first newline, so if that is the last byte there is no other.
    require(wire.find('\n') == wire.size() - 1, "no text can start a line of its own");
    const auto line = parseChatLine(std::string_view(wire).substr(0, wire.size() - 1));
    require(line && line->verb == ChatVerb::Whisper && line->fields[0] == "7",
            "no text can change its recipient");
}

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view stream = fuzz::asText(bytes, size);
    const std::vector<std::string> lines = linesOf(stream, size);
    // The second run reads 1 to 7 bytes at a time: an input of 10 bytes arrives as 4, 4 and 2,
    // since 1 + 10 % 7 = 4.
    require(lines == linesOf(stream, 1 + size % 7), "the lines do not depend on how the bytes arrive");
    for (const std::string& line : lines) {
        require(line.size() < kLongestLine && line.find('\n') == std::string::npos,
                "a line is one, and bounded");
        // Any answer will do, also a refusal.
        parseChatLine(line);
    }
    checkAsText(stream);
    return 0;
}
