// The tables. Times are seconds since 1970; players are named by their number.
#pragma once

#include <iterator>

namespace server {

// The tables as the first version made them.
inline constexpr const char* kSchema = R"sql(
CREATE TABLE players (
    id            INTEGER PRIMARY KEY AUTOINCREMENT,
    name          TEXT NOT NULL,
    name_key      TEXT NOT NULL UNIQUE,
    password_hash TEXT NOT NULL,
    country       TEXT NOT NULL DEFAULT 'DO',
    push_token    TEXT NOT NULL DEFAULT '',
    last_seen     INTEGER NOT NULL,
    last_reward   INTEGER NOT NULL DEFAULT 0,
    coins         INTEGER NOT NULL DEFAULT 1000 CHECK (coins >= 0),
    wins          INTEGER NOT NULL DEFAULT 0,
    losses        INTEGER NOT NULL DEFAULT 0,
    season_wins   INTEGER NOT NULL DEFAULT 0,
    xp            INTEGER NOT NULL DEFAULT 0,
    level         INTEGER NOT NULL DEFAULT 1,
    words_seen    INTEGER NOT NULL DEFAULT 0
) STRICT;
CREATE INDEX by_xp ON players (xp DESC);
CREATE INDEX by_coins ON players (coins DESC);
CREATE INDEX by_season_wins ON players (season_wins DESC);
CREATE INDEX by_local_xp ON players (country, xp DESC);
CREATE INDEX by_local_coins ON players (country, coins DESC);
CREATE INDEX by_local_season_wins ON players (country, season_wins DESC);

-- One row: the month that season_wins counts.
CREATE TABLE season (month TEXT NOT NULL) STRICT;
INSERT INTO season VALUES ('');

CREATE TABLE sessions (
    digest  TEXT PRIMARY KEY,
    kind    INTEGER NOT NULL,
    player  INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    expires INTEGER NOT NULL
) STRICT;
CREATE INDEX sessions_of_player ON sessions (player, kind, expires);

CREATE TABLE cloud_copies (
    player   INTEGER PRIMARY KEY REFERENCES players ON DELETE CASCADE,
    email    TEXT NOT NULL,
    record   TEXT NOT NULL,
    uploaded INTEGER NOT NULL
) STRICT;

CREATE TABLE relations (
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    kind   INTEGER NOT NULL,
    other  INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    PRIMARY KEY (player, kind, other)
) STRICT, WITHOUT ROWID;

CREATE TABLE messages (
    id        INTEGER PRIMARY KEY AUTOINCREMENT,
    recipient INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    sender    INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    kind      INTEGER NOT NULL,
    title     TEXT NOT NULL,
    body      TEXT NOT NULL,
    UNIQUE (recipient, sender, kind)
) STRICT;

CREATE TABLE muted_kinds (
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    kind   INTEGER NOT NULL,
    PRIMARY KEY (player, kind)
) STRICT, WITHOUT ROWID;

CREATE TABLE reports (
    reporter INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    reported INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    reason   TEXT NOT NULL,
    filed    INTEGER NOT NULL,
    PRIMARY KEY (reporter, reported)
) STRICT, WITHOUT ROWID;
)sql";

// What each later version adds to the one before; a database's user_version counts the steps it has had.
inline constexpr const char* kMigrations[] = {
    // name_look is empty where an older account's name looked like another's.
    R"sql(
ALTER TABLE players ADD COLUMN name_look TEXT;
CREATE UNIQUE INDEX players_by_look ON players (name_look);
ALTER TABLE players ADD COLUMN last_top_up INTEGER NOT NULL DEFAULT 0;
)sql",
    // The looks fold more: they are worked out again, and where two accounts now look alike the later one
    // loses its look.
    R"sql(
UPDATE players SET name_look = NULL;
)sql",
};

// The steps after which the looks of the names are worked out again.
inline constexpr int kLookSteps[] = {1, 2};

inline constexpr int kSchemaVersion = 1 + static_cast<int>(std::size(kMigrations));

}  // namespace server
