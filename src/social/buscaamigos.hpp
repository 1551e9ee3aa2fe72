// The keypad on which a friend's player code is typed to open that friend's profile.
#pragma once

#include "shell/app.hpp"

namespace social::buscaamigos {

// Opens above everything, and removes itself when it is closed.
ui::Group nuevo(shell::App& app);

}  // namespace social::buscaamigos
