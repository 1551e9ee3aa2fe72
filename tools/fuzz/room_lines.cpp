// The room service's lines, both ways: whatever reads is written again as it was read.
#include "common/room_lines.hpp"

#include <optional>
#include <string>

#include "fuzz/target.hpp"

namespace {

using namespace common;
using fuzz::require;

// Takes the newline off before parsing, after making sure that it is the only one and comes last.
std::optional<ChatLine> lineOf(const std::string& wire) {
    require(wire.ends_with('\n') && wire.find('\n') == wire.size() - 1, "a room line is one line");
    return parseChatLine(std::string_view(wire).substr(0, wire.size() - 1));
}

// Written, read back and written again, it is the same.
template <typename Parse, typename Format>
void checkRoundTrip(const ChatLine& line, Parse parse, Format format) {
    // The input itself is not compared, since a parser may accept a line that its formatter would
    // write differently. The first written form is the reference, and reading and writing that one
    // must give the same bytes. A line that the parser refuses passes.
    const auto read = parse(line);
    if (!read) return;
    const std::string written = format(*read);
    const auto again = lineOf(written);
    require(again.has_value(), "what the room service writes is a line");
    const auto reread = parse(*again);
    require(reread.has_value(), "what the room service writes reads");
    require(format(*reread) == written, "a room line keeps its meaning when written again");
}

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const auto line = parseChatLine(fuzz::asText(bytes, size));
    if (!line) return 0;
    // Each verb goes with its own parser and formatter; lines with other verbs have nothing to
    // check here.
    switch (line->verb) {
        case ChatVerb::RoomCall: checkRoundTrip(*line, parseRoomRequest, formatRoomRequest); break;
        case ChatVerb::RoomAnswer: checkRoundTrip(*line, parseRoomAnswer, formatRoomAnswer); break;
        case ChatVerb::RoomNews: checkRoundTrip(*line, parseRoomNews, formatRoomNews); break;
        default: break;
    }
    return 0;
}
