// The lists of blocked and of silenced players, where a tap on a name lifts the block or the silence.
#pragma once

#include "shell/app.hpp"

namespace social {

// Each opens as a layer of `popup`.
void abreBloqueados(shell::App& app, const ui::Group& popup);
void abreSilenciados(shell::App& app, const ui::Group& popup);

}  // namespace social
