// What a script is given: one signed-in player's request, inside a transaction on the store's thread.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "common/palabras.hpp"
#include "server/live/live.hpp"
#include "server/net/http.hpp"
#include "server/scripts/postman.hpp"
#include "server/store/store.hpp"
#include "server/web/params.hpp"

namespace server {

using Json = nlohmann::json;

struct Call {
    PlayerId caller;
    Time now;
    const Params& params;
    std::string_view body;
    Store& store;
    Live& live;
    Postman& postman;
    const common::Palabras& words;

    // The player whom a parameter names. Refuses the request if he does not exist or is the caller.
    Player otherPlayer(std::string_view key) const;

    // Keeps the "pushtoken" parameter, when there is one, as the caller's.
    void keepPushToken() const;
};

// The reply of a script that has nothing to tell.
Json success();

}  // namespace server
