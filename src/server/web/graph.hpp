// The paths under /graph: who the signed-in player is, who his friends are, and anyone's picture.
#pragma once

#include <string>
#include <vector>

#include "server/config.hpp"
#include "server/web/router.hpp"
#include "server/web/store_queue.hpp"

namespace server {

class Graph {
public:
    Graph(const Config& config, StoreQueue& store);

    void addRoutes(Router& router);

private:
    using View = std::string (*)(Store&, PlayerId);

    void route(Request request, const Respond& respond);
    void showOwn(View view, Request request, const Respond& respond);
    Response picture(const std::string& id) const;

    Clock clock_;
    StoreQueue& store_;
    std::vector<std::string> avatars_;
};

}  // namespace server
