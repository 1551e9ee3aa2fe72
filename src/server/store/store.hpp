// Everything that is kept on disk. One thread at a time.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "server/store/accounts.hpp"
#include "server/store/inbox.hpp"
#include "server/store/ledger.hpp"
#include "server/store/players.hpp"
#include "server/store/rankings.hpp"
#include "server/store/relations.hpp"

namespace server {

class Store {
public:
    // Throws if the folder cannot be used. Past mostBytes, if it is not 0, the database is as full as a full
    // disk.
    explicit Store(const std::filesystem::path& folder, std::size_t mostBytes = 0);
    ~Store();

    // What the work changes is on disk when this returns, and none of it is if the work throws. Work that
    // finds the disk full is refused with 507; the first refusal of each such episode is logged.
    void transact(const std::function<void()>& work);

    // The rows changed since it opened; what a transaction changed is the difference.
    int changes() const;

    Accounts accounts() { return Accounts(*database_); }
    Players players() { return Players(*database_); }
    Ledger ledger() { return Ledger(*database_); }
    Relations relations() { return Relations(*database_); }
    Inbox inbox() { return Inbox(*database_); }
    Rankings rankings() { return Rankings(*database_); }

private:
    std::unique_ptr<Database> database_;
    bool full_ = false;
};

}  // namespace server
