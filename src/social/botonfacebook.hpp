// A sign-in button under a caption, for a screen that wants one ready made.
#pragma once

#include <string>

#include "social/facebook.hpp"

namespace social::botonfacebook {

// A new group at the centre of the screen, above everything.
ui::Group nuevo(shell::App& app, Facebook& facebook, const std::string& texto = {});

}  // namespace social::botonfacebook
