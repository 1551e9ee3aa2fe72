// What is known of each player, and the cloud copy of his record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/calendar.hpp"
#include "server/player_id.hpp"

namespace server {

class Database;

// The part of a record that other players may see.
struct Progress {
    std::int64_t xp = 0;
    std::int64_t level = 1;
    std::int64_t wordsSeen = 0;
};

struct Player {
    PlayerId id;
    std::string name;
    std::string pushToken;
    Time lastSeen;
    std::int64_t coins;
    std::int64_t wins;
    std::int64_t losses;
    Progress progress;
};

// For its owner's eyes only.
struct CloudCopy {
    std::string email;
    std::string record;  // JSON text, as it was uploaded.
    Time uploaded;
};

class Players {
public:
    explicit Players(Database& database) : database_(database) {}

    std::optional<Player> find(PlayerId player);

    // For a player who is known to exist.
    Player get(PlayerId player) { return find(player).value(); }

    void markSeen(PlayerId player, Time now);
    void setPushToken(PlayerId player, std::string_view token);
    void setCountry(PlayerId player, std::string_view country);
    void setProgress(PlayerId player, const Progress& progress);
    void raiseXpTo(PlayerId player, std::int64_t xp);

    std::optional<CloudCopy> cloudCopy(PlayerId player);
    void saveCloudCopy(PlayerId player, const CloudCopy& copy);

private:
    Database& database_;
};

}  // namespace server
