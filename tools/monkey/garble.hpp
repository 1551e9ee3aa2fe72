// Damages a message the way a bad line or a careless peer would.
#pragma once

#include <string>

#include "platform/random.hpp"

namespace monkey {

// Mostly it keeps the text's shape and spoils one value, so that the damage gets past the parser.
std::string garbled(std::string text, platform::Random& random);

}  // namespace monkey
