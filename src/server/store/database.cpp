#include "server/store/database.hpp"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <sqlite3.h>

#include "common/account.hpp"
#include "server/store/schema.hpp"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 2000;

// SQLite gives its journal files the permissions of the database, so they are set before it opens.
fs::path createPrivateFile(const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path file = folder / "vuzezezuruza.sqlite3";
    if (!fs::exists(file)) {
        if (!std::ofstream(file)) throw std::runtime_error("cannot create a file in it");
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }
    return file;
}

// In the order of the accounts, so that of two older names that look alike the first keeps its look.
void fillNameLooks(SQLite::Database& connection) {
    SQLite::Statement names(connection, "SELECT id, name FROM players ORDER BY id");
    SQLite::Statement fill(connection,
                           "UPDATE players SET name_look = ?1 WHERE id = ?2 AND "
                           "NOT EXISTS (SELECT 1 FROM players WHERE name_look = ?1)");
    while (names.executeStep()) {
        fill.bind(1, common::nameLook(names.getColumn(1).getString()));
        fill.bind(2, names.getColumn(0).getInt64());
        fill.exec();
        fill.reset();
    }
}

void migrate(SQLite::Database& connection, int version) {
    if (version == 0) connection.exec(kSchema);
    for (int step = std::max(version, 1); step < kSchemaVersion; ++step) {
        connection.exec(kMigrations[step - 1]);
        if (std::ranges::find(kLookSteps, step) != std::end(kLookSteps)) fillNameLooks(connection);
    }
}

void createTables(SQLite::Database& connection) {
    SQLite::Transaction transaction(connection);
    const int version = connection.execAndGet("PRAGMA user_version").getInt();
    if (version > kSchemaVersion) throw std::runtime_error("it belongs to a newer version of the server");
    migrate(connection, version);
    // Written at every start, which also proves that the file can be written. A full disk is no reason not
    // to serve what is there.
    connection.exec(fmt::format("PRAGMA user_version = {}", kSchemaVersion));
    try {
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        if (version != kSchemaVersion || !diskFull(error)) throw;
    }
}

SQLite::Database open(const fs::path& folder, std::size_t mostBytes) try {
    SQLite::Database connection(createPrivateFile(folder).string(), SQLite::OPEN_READWRITE, kBusyTimeoutMs);
    connection.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    createTables(connection);
    // It cannot be less than what the file has already.
    if (mostBytes > 0) {
        const auto pageBytes = static_cast<std::size_t>(connection.execAndGet("PRAGMA page_size").getInt64());
        connection.exec(
            fmt::format("PRAGMA max_page_count = {}", std::max<std::size_t>(mostBytes / pageBytes, 1)));
    }
    return connection;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), error.what()));
}

}  // namespace

bool diskFull(const SQLite::Exception& error) {
    return (error.getErrorCode() & 0xff) == SQLITE_FULL;
}

Database::Database(const fs::path& folder, std::size_t mostBytes) : connection_(open(folder, mostBytes)) {}

}  // namespace server
