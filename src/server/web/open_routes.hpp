// What anyone may ask for: the status check, the probe, the pages and a push token.
#pragma once

#include "server/config.hpp"
#include "server/web/router.hpp"

namespace server {

void addOpenRoutes(Router& router, const Config& config);

}  // namespace server
