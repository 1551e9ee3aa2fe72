// The older round's one hint: a button with the count of scrolls, and the definition that it opens.
#pragma once

#include <string>

#include "shell/app.hpp"

namespace leftovers::pista {

// The button, in `pantalla`; its popup opens there too. `texto` is already masked.
void nuevo(shell::App& app, const ui::Group& pantalla, const std::string& texto);

}  // namespace leftovers::pista
