// Which addresses may be trusted with the player's secrets.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Whether `url` lies below `base`, which has no closing slash.
bool liesBelow(std::string_view url, std::string_view base);

// Whether nobody on the way can read what is sent to it: https, or plain http to this machine.
bool isPrivateRoute(const std::string& url);

}  // namespace platform
