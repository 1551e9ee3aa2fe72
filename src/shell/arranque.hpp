// The start-up: from a loaded record to the main menu with its listeners and its first popup.
#pragma once

namespace shell {

struct App;

// Runs once, with `pantallas` filled in.
void arranca(App& app);

}  // namespace shell
