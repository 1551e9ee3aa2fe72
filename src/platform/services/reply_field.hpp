// The ids and tokens that the server hands out in small JSON replies.
#pragma once

#include <optional>
#include <string>

#include "platform/web.hpp"

namespace platform {

// Nothing unless the request succeeded and the field is a text fit to be an id.
std::optional<std::string> replyField(const WebEvent& reply, const std::string& key);

}  // namespace platform
