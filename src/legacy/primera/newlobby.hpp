// A test lobby over the room service: it publishes a sample profile and logs what happens in the room.
#pragma once

#include "legacy/primera/appw.hpp"

namespace legacy::primera::newlobby {

// The group is empty: all that shows is the status line. A refused name is tried again with one more "X",
// three attempts in all; when the last of them is taken too, the player's own id is the fourth.
Group nuevo(App& app, Appw& appw);

}  // namespace legacy::primera::newlobby
