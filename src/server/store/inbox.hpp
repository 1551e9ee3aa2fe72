// The messages kept for each player, and the kinds he does not want to hear of.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/player_id.hpp"

namespace server {

class Database;

// The values are the game's `tipo`.
enum class MessageKind { FriendOnline = 1, FriendRequest = 2, Invitation = 3, RequestAccepted = 4 };

struct Message {
    PlayerId sender;
    MessageKind kind;
    std::string title;
    std::string body;
};

struct StoredMessage {
    std::int64_t id;
    Message message;
};

class Inbox {
public:
    explicit Inbox(Database& database) : database_(database) {}

    // Replaces the sender's earlier message of the same kind, so that nobody can flood an inbox.
    void put(PlayerId recipient, const Message& message);

    // The newest first, as many as the popup can sensibly list.
    std::vector<StoredMessage> list(PlayerId recipient);

    bool holds(PlayerId recipient, PlayerId sender, MessageKind kind);

    // False if the recipient has no such message.
    bool remove(PlayerId recipient, std::int64_t id);
    bool remove(PlayerId recipient, PlayerId sender, MessageKind kind);

    void setMuted(PlayerId player, MessageKind kind, bool muted);
    bool muted(PlayerId player, MessageKind kind);

private:
    Database& database_;
};

}  // namespace server
