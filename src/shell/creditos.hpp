// The credits, which cover the menu for the first six seconds of every later start.
#pragma once

namespace shell {

struct App;

void creditos(const App& app);

}  // namespace shell
