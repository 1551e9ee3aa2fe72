// The checks between the main menu and the online mode.
#pragma once

namespace shell {

struct App;

// Whether the player may go in now. When not, a box says why, and offers the login if that is all it takes.
bool cruzaPuertaOnline(App& app);

}  // namespace shell
