// The leaderboards as one player sees them: without anyone he has blocked, ties going to the older account.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/player_id.hpp"

namespace server {

class Database;

enum class Score { Xp, MonthlyWins, Coins };
enum class Scope { Friends, Country, World };

struct Board {
    PlayerId viewer;
    Score score;
    Scope scope;
};

struct Leader {
    PlayerId id;
    std::string name;
    std::int64_t score;
};

class Rankings {
public:
    explicit Rankings(Database& database) : database_(database) {}

    // As many as the game shows.
    std::vector<Leader> leaders(const Board& board);

    // The viewer's own place, from 1.
    std::int64_t place(const Board& board);

private:
    Database& database_;
};

}  // namespace server
