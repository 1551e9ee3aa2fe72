/*
 * Owns the database and runs work in transactions, turning a full disk into a refusal and
 * remembering that state so that its start and end are each logged once.
 */
#include "server/store/store.hpp"

#include <utility>

#include <fmt/core.h>

#include "server/net/http.hpp"
#include "server/store/database.hpp"

namespace server {

Store::Store(const std::filesystem::path& folder, std::size_t mostBytes)
    : database_(std::make_unique<Database>(folder, mostBytes)) {}

Store::~Store() = default;

int Store::changes() const {
    return database_->changes();
}

void Store::transact(const std::function<void()>& work) {
    try {
        // Declared inside the try, so an exception rolls it back before the handler runs.
        SQLite::Transaction transaction = database_->begin();
        const int before = database_->changes();
        work();
        transaction.commit();
        // A commit that changed no rows does not prove there is room, so full_ stays set.
        if (full_ && database_->changes() != before) {
            full_ = false;
            fmt::print(stderr, "The disk has room again.\n");
        }
    } catch (const SQLite::Exception& error) {
        if (!diskFull(error)) throw;
        if (!std::exchange(full_, true))
            fmt::print(stderr, "The disk is full: changes are refused until it has room.\n");
        throw Refusal(Status::InsufficientStorage, "the server's disk is full");
    }
}

}  // namespace server
