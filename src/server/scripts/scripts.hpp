// The table of scripts that need a signed-in player, and the checks that every call of one passes first.
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "server/config.hpp"
#include "server/net/token_bucket.hpp"
#include "server/scripts/call.hpp"
#include "server/web/router.hpp"
#include "server/web/store_queue.hpp"

namespace server {

class Scripts {
public:
    // The web loop is the one that calls the routes.
    Scripts(const Config& config, StoreQueue& store, Live& live, Postman& postman, EventLoop& webLoop);

    void addRoutes(Router& router);

    struct Script;

private:
    Response run(const Script& script, const Request& request, Store& store);

    using Instant = std::chrono::steady_clock::time_point;

    // The sessions of players whose allowance is spent, until they have earned a change again: their calls
    // of scripts that write are refused on the web's thread, and take no place in the store's queue.
    // Nothing when it is not; the refusal is held back until then, so that a flood of them costs little.
    std::optional<Instant> spentUntil(const std::string& session, Instant now);
    void spend(const std::string& session, Instant until);

    Clock clock_;
    std::size_t recordBytes_;
    // Each change costs the disk a flush, so each player has an allowance of them, on the store's thread: a
    // script that may write is refused while his allowance is spent, and a call that changed something
    // spends one.
    Allowances<1> writes_;
    std::mutex spentMutex_;
    std::unordered_map<std::string, Instant> spent_;
    std::string databaseName_;
    common::Palabras words_;
    StoreQueue& store_;
    Live& live_;
    Postman& postman_;
    EventLoop& webLoop_;
};

}  // namespace server
