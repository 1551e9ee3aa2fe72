// The first generation's list of the friends who are online, each with a button to challenge them.
#pragma once

#include "legacy/primera/servidor.hpp"

namespace legacy::primera::amigos {

// It removes itself before it calls either.
void nuevo(App& app, const Group& padre, std::function<void(const Rival&)> alEnfrentar, Callback alCerrar);

}  // namespace legacy::primera::amigos
