// Names, password hashes and the tokens that stand for a signed-in player.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/calendar.hpp"
#include "server/player_id.hpp"

namespace server {

class Database;

struct Credentials {
    PlayerId player;
    std::string passwordHash;
};

enum class TokenKind {
    Cookie = 1,  // Long-lived, and good for everything.
    Access = 2,  // Short-lived, and good for the graph paths only.
    Device = 3,  // Good for nothing but a sign-in of its own, and only while the password stays the same.
};

constexpr std::chrono::seconds lifetime(TokenKind kind) {
    switch (kind) {
        case TokenKind::Cookie: return std::chrono::days(180);
        case TokenKind::Access: return std::chrono::hours(1);
        case TokenKind::Device: return std::chrono::days(365);
    }
    return {};
}

class Accounts {
public:
    explicit Accounts(Database& database) : database_(database) {}

    // Nothing when the name is taken, or one that looks the same.
    std::optional<PlayerId> create(std::string_view name, std::string_view passwordHash, Time now);

    // The account of that name, or else of the one that looks the same.
    std::optional<Credentials> credentials(std::string_view name);

    // A player keeps only his newest few tokens of each kind.
    std::string issueToken(PlayerId player, TokenKind kind, Time now);
    std::optional<PlayerId> ownerOf(std::string_view token, TokenKind kind, Time now);

    // A device's token is stored digested together with the password's hash, so that a new password voids it.
    std::string issueDeviceToken(const Credentials& credentials, Time now);
    bool knowsDevice(const Credentials& credentials, std::string_view token, Time now);

private:
    void keep(std::string_view digest, PlayerId player, TokenKind kind, Time now);

    Database& database_;
};

}  // namespace server
