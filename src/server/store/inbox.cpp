/*
 * Stores messages and muted kinds in two SQLite tables, one statement per method and nothing kept
 * in memory. Messages written by put come back through list, and go by id or by sender and kind.
 * put does not look at the muted kinds, so a caller that honours them has to ask muted first.
 */
#include "server/store/inbox.hpp"

#include "server/store/database.hpp"

namespace server {
namespace {

constexpr int kMessagesListed = 100;

StoredMessage readMessage(Row row) {
    // Braces evaluate from left to right, so the fields must stay in the column order of the
    // SELECT in list.
    return {.id = row.next<std::int64_t>(),
            .message = {.sender = row.next<PlayerId>(),
                        .kind = row.next<MessageKind>(),
                        .title = row.next<std::string>(),
                        .body = row.next<std::string>()}};
}

}  // namespace

void Inbox::put(PlayerId recipient, const Message& message) {
    // The clash on (recipient, sender, kind) deletes the old row, and the new one gets a higher
    // id: it moves to the top of list, and the old id no longer removes anything.
    database_.run("REPLACE INTO messages (recipient, sender, kind, title, body) VALUES (?, ?, ?, ?, ?)",
                  recipient, message.sender, message.kind, message.title, message.body);
}

std::vector<StoredMessage> Inbox::list(PlayerId recipient) {
    return database_.rows(
        readMessage,
        "SELECT id, sender, kind, title, body FROM messages WHERE recipient = ? ORDER BY id DESC LIMIT ?",
        recipient, kMessagesListed);
}

bool Inbox::holds(PlayerId recipient, PlayerId sender, MessageKind kind) {
    return database_.any("SELECT 1 FROM messages WHERE recipient = ? AND sender = ? AND kind = ?", recipient,
                         sender, kind);
}

bool Inbox::remove(PlayerId recipient, std::int64_t id) {
    // Matching the recipient too keeps a player from deleting another's message by its id.
    return database_.run("DELETE FROM messages WHERE recipient = ? AND id = ?", recipient, id) > 0;
}

bool Inbox::remove(PlayerId recipient, PlayerId sender, MessageKind kind) {
    return database_.run("DELETE FROM messages WHERE recipient = ? AND sender = ? AND kind = ?", recipient,
                         sender, kind) > 0;
}

void Inbox::setMuted(PlayerId player, MessageKind kind, bool muted) {
    // Both statements take player, then kind, so one argument list serves. Setting the same state
    // twice changes nothing.
    database_.run(muted ? "INSERT OR IGNORE INTO muted_kinds VALUES (?, ?)"
                        : "DELETE FROM muted_kinds WHERE player = ? AND kind = ?",
                  player, kind);
}

bool Inbox::muted(PlayerId player, MessageKind kind) {
    return database_.any("SELECT 1 FROM muted_kinds WHERE player = ? AND kind = ?", player, kind);
}

}  // namespace server
