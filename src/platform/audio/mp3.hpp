// How long an mp3 plays, from its frame headers alone.
#pragma once

#include <optional>
#include <string_view>

#include "platform/time.hpp"

namespace platform::detail {

// Nothing when the bytes hold no MPEG layer III audio.
std::optional<Millis> mp3Duration(std::string_view bytes);

}  // namespace platform::detail
