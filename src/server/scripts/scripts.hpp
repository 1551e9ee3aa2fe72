// The table of scripts that need a signed-in player, and the checks that every call of one passes first.
#pragma once

#include <cstddef>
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
    Scripts(const Config& config, StoreQueue& store, Live& live, Postman& postman);

    void addRoutes(Router& router);

    struct Script;

private:
    Response run(const Script& script, const Request& request, Store& store);

    // Each write costs the disk a flush, so each player has an allowance of them, on the store's thread.
    bool mayWrite(PlayerId player);

    Clock clock_;
    std::size_t recordBytes_;
    Allowance writeAllowance_;
    struct Writer {
        TokenBucket bucket;
        TokenBucket::Instant used;
    };
    std::unordered_map<PlayerId, Writer> writes_;
    std::size_t sweepAt_;
    std::string databaseName_;
    common::Palabras words_;
    StoreQueue& store_;
    Live& live_;
    Postman& postman_;
};

}  // namespace server
