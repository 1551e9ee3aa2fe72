// The papyrus that closes a round, won or lost: the answer, its definition and the XP that it earned.
#pragma once

#include <functional>
#include <string>

#include "shell/app.hpp"

namespace solo {

using namespace shell::vocabulario;

enum class Eleccion { Menu = 1, Tienda = 2, Siguiente = 3 };
using AlElegir = std::function<void(Eleccion)>;

// The papyrus at the screen's centre, rolled up; it unrolls on the manager.
Image desenrollaPapiro(App& app, const Group& grupo);
// A group in the screen's coordinates for what is written on that papyrus, which unrolls with it.
Group desenrollaEscrito(App& app, const Group& grupo);

// What follows a gain of XP: the level-up step and, for a logged-in player, the score and the record's
// upload.
void anotaProgreso(App& app, std::optional<std::int64_t> otroxp = {});

namespace perdio {

// Reads SCORE and estatus of MASTER, and adds that XP to the record 300 ms later whatever happens meanwhile.
// The group is on top of the stage, for the caller to move. It removes itself unless the shop is chosen.
Group nuevo(App& app, int categoria, const AlElegir& alElegir, const std::string& respuesta,
            const std::string& definicion);

}  // namespace perdio
}  // namespace solo
