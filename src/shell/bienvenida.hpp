// The popup that greets the player at every start until its button has been pressed.
#pragma once

namespace shell {

struct App;

void newBienvenida(App& app);

}  // namespace shell
