/*
 * Reads and updates single rows of the players table, and keeps one cloud copy per player beside
 * them. The setters are plain UPDATEs by id: for an unknown player they change no row and raise no
 * error. Coins and wins are only read here.
 */
#include "server/store/players.hpp"

#include "server/store/database.hpp"

namespace server {
namespace {

// The fields are read by position, so their order must match the SELECT in find; a column added to
// one has to be added to the other at the same place.
Player readPlayer(Row row) {
    return {.id = row.next<PlayerId>(),
            .name = row.next<std::string>(),
            .pushToken = row.next<std::string>(),
            .lastSeen = row.next<Time>(),
            .coins = row.next<std::int64_t>(),
            .wins = row.next<std::int64_t>(),
            .losses = row.next<std::int64_t>(),
            .progress = {.xp = row.next<std::int64_t>(),
                         .level = row.next<std::int64_t>(),
                         .wordsSeen = row.next<std::int64_t>()}};
}

CloudCopy readCloudCopy(Row row) {
    return {
        .email = row.next<std::string>(), .record = row.next<std::string>(), .uploaded = row.next<Time>()};
}

}  // namespace

// Empty for an unknown id, which makes get throw std::bad_optional_access.
std::optional<Player> Players::find(PlayerId player) {
    return database_.row(readPlayer,
                         "SELECT id, name, push_token, last_seen, coins, wins, losses, xp, level, words_seen "
                         "FROM players WHERE id = ?",
                         player);
}

void Players::markSeen(PlayerId player, Time now) {
    database_.run("UPDATE players SET last_seen = ? WHERE id = ?", now, player);
}

void Players::setPushToken(PlayerId player, std::string_view token) {
    database_.run("UPDATE players SET push_token = ? WHERE id = ?", token, player);
}

void Players::setCountry(PlayerId player, std::string_view country) {
    // An unchanged country matches no row, so it does not count in Database::changes.
    database_.run("UPDATE players SET country = ?1 WHERE id = ?2 AND country != ?1", country, player);
}

void Players::setProgress(PlayerId player, const Progress& progress) {
    // Overwrites all three values, even with lower ones, unlike raiseXpTo.
    database_.run("UPDATE players SET xp = ?, level = ?, words_seen = ? WHERE id = ?", progress.xp,
                  progress.level, progress.wordsSeen, player);
}

void Players::raiseXpTo(PlayerId player, std::int64_t xp) {
    // Never lowers: with 500 stored, 300 leaves 500 and 800 makes it 800. The level stays as it
    // was.
    database_.run("UPDATE players SET xp = ?1 WHERE id = ?2 AND xp < ?1", xp, player);
}

std::optional<CloudCopy> Players::cloudCopy(PlayerId player) {
    return database_.row(readCloudCopy, "SELECT email, record, uploaded FROM cloud_copies WHERE player = ?",
                         player);
}

void Players::saveCloudCopy(PlayerId player, const CloudCopy& copy) {
    // The player is the primary key, so a new copy takes the place of the old. The values follow
    // the table's column order, as no columns are named.
    database_.run("REPLACE INTO cloud_copies VALUES (?, ?, ?, ?)", player, copy.email, copy.record,
                  copy.uploaded);
}

}  // namespace server
