// The first generation's hint: a sheet that drops from the top of the screen, paid for once a match.
#pragma once

#include <string>

#include "shell/app.hpp"

namespace legacy::primera::pistas {

using namespace shell::vocabulario;

// Unless the hint has been given already, `alCobrar` first learns whether there is one to spend. Without one
// nothing opens and the handle is empty. An empty `pista` shows a placeholder.
Group nuevo(App& app, bool yaDada, const std::function<void(bool cobrada)>& alCobrar,
            const std::string& pista = {});

}  // namespace legacy::primera::pistas
