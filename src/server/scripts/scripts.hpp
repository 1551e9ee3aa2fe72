// The table of scripts that need a signed-in player, and the checks that every call of one passes first.
#pragma once

#include <string>

#include "server/config.hpp"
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

    Clock clock_;
    std::string databaseName_;
    common::Palabras words_;
    StoreQueue& store_;
    Live& live_;
    Postman& postman_;
};

}  // namespace server
