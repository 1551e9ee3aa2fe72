// The lines of the chat port: a verb and its fields, separated by tabs and ended by a line feed.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// Who a line comes from, as the server has him.
struct ChatPeer {
    std::string id;    // the chat id, which messages are addressed to
    std::string name;  // the login name, which the server has verified
};

// The longest line a client may send, its line feed included.
inline constexpr std::size_t kMaxChatLineBytes = 1024;

enum class ChatVerb {
    // From a client.
    Hello,    // login name, ticket, connect key
    Listen,   // login name, ticket, connect key: the connection is for push notices only
    Whisper,  // recipient's chat id, text
    Join,     // room
    Say,      // text
    Ping,
    Rooms,     // login name, ticket, connect key: the connection is for the room service only
    RoomCall,  // call, its arguments as a JSON object

    // From the server.
    Welcome,    // own chat id
    Refused,    // reason; the connection closes
    Whispered,  // login name, chat id, text
    Said,       // login name, chat id, room, text
    Joined,     // login name, chat id, room
    Left,       // login name, chat id, room
    Clients,    // count, some or all of them as "name:id,name:id"; of the room, or else of the whole server
    Notice,
    Push,  // the payload of a notice, as a query
    Pong,
    RoomAnswer,  // result code, the room or the user as a JSON object
    RoomNews,    // kind, as a JSON object
};

struct ChatLine {
    ChatVerb verb;
    std::vector<std::string> fields;  // Exactly as many as the verb has.
};

// Only the last field may hold tabs. A line feed in a field travels as "//" and is never turned back.
std::string formatChatLine(ChatVerb verb, std::initializer_list<std::string_view> fields = {});

// Takes a line without its line feed. Nothing for an unknown verb or a missing, empty or surplus field.
std::optional<ChatLine> parseChatLine(std::string_view line);

// Whether a line, without its line feed, is valid UTF-8 with no control character but the tab.
bool plainChatLine(std::string_view line);

}  // namespace common
