/*
 * Keeps the players' credentials and the tokens issued to them. A token is handed out in the clear
 * once and stored only as a digest with its kind and expiry; a lookup digests what it is given and
 * compares. Device tokens go through deviceDigest() both when they are issued and when they are
 * checked, the other kinds through tokenDigest() alone.
 */
#include "server/store/accounts.hpp"

#include <fmt/core.h>

#include "common/account.hpp"
#include "common/text.hpp"
#include "server/secrets.hpp"
#include "server/store/database.hpp"

namespace server {
namespace {

constexpr int kTokensKept = 10;

// Hashing the same password anew also voids the token, since the new salt changes the hash.
std::string deviceDigest(const Credentials& credentials, std::string_view token) {
    return tokenDigest(fmt::format("{}\n{}", token, credentials.passwordHash));
}

}  // namespace

std::optional<PlayerId> Accounts::create(std::string_view name, std::string_view passwordHash, Time now) {
    if (credentials(name)) return std::nullopt;
    return database_.value<PlayerId>(
        "INSERT INTO players (name, name_key, name_look, password_hash, last_seen) VALUES (?, ?, ?, ?, ?) "
        "RETURNING id",
        name, common::upper(name), common::nameLook(name), passwordHash, now);
}

// The name as it was written goes first, so that an older account whose name looks like another's is found.
std::optional<Credentials> Accounts::credentials(std::string_view name) {
    return database_.row(
        [](Row row) {
            // Braces evaluate from left to right, so the columns are read in the order in which
            // the SELECT names them.
            return Credentials{row.next<PlayerId>(), row.next<std::string>()};
        },
        "SELECT id, password_hash FROM players WHERE name_key = ?1 OR name_look = ?2 "
        "ORDER BY name_key = ?1 DESC LIMIT 1",
        common::upper(name), common::nameLook(name));
}

std::string Accounts::issueToken(PlayerId player, TokenKind kind, Time now) {
    std::string token = randomToken();
    keep(tokenDigest(token), player, kind, now);
    return token;
}

std::string Accounts::issueDeviceToken(const Credentials& credentials, Time now) {
    std::string token = randomToken();
    keep(deviceDigest(credentials, token), credentials.player, TokenKind::Device, now);
    return token;
}

// An unknown or expired token gives an empty optional, which equals no player.
bool Accounts::knowsDevice(const Credentials& credentials, std::string_view token, Time now) {
    return !token.empty() &&
           database_.value<PlayerId>(
               "SELECT player FROM sessions WHERE digest = ? AND kind = ? AND expires > ?",
               deviceDigest(credentials, token), TokenKind::Device, now) == credentials.player;
}

void Accounts::keep(std::string_view digest, PlayerId player, TokenKind kind, Time now) {
    database_.run("INSERT INTO sessions VALUES (?, ?, ?, ?)", digest, kind, player, now + lifetime(kind));
    // Keeps the ten newest rows by rowid, so an eleventh token pushes out the oldest of its kind.
    // LIMIT -1 sets no limit, but SQLite takes an OFFSET only after a LIMIT.
    database_.run(
        "DELETE FROM sessions WHERE rowid IN (SELECT rowid FROM sessions WHERE player = ? AND kind = ? "
        "ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        player, kind, kTokensKept);
}

// A token is already void at the very instant of its expiry.
std::optional<PlayerId> Accounts::ownerOf(std::string_view token, TokenKind kind, Time now) {
    return database_.value<PlayerId>(
        "SELECT player FROM sessions WHERE digest = ? AND kind = ? AND expires > ?", tokenDigest(token), kind,
        now);
}

}  // namespace server
