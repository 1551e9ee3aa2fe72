// The first online generation: a lobby that finds a match through the game server and hears of the
// opponent's moves by push notifications.
#pragma once

#include "legacy/appw.hpp"
#include "legacy/lobby/servidor.hpp"

namespace legacy::lobby {

struct Abierto {
    Group grupo;
    // Applies a push. Both of these do nothing once the lobby has been left.
    std::function<void(const platform::PushPayload&)> alRecibirPush;
    // Starts a match, as a reply of the matchmaking does.
    std::function<void(const OponenteEncontrado&)> juegaContra;
};

// Opens above everything, with no backdrop of its own, and searches as soon as the room service answers.
Abierto nuevo(App& app, Appw& appw);

}  // namespace legacy::lobby
