// The first online generation: a lobby that finds a match through the game server and hears of the
// opponent's moves by push notifications.
#pragma once

#include "legacy/primera/appw.hpp"
#include "legacy/primera/servidor.hpp"
#include "social/notificaciones.hpp"

namespace legacy::primera::lobby {

struct Abierto {
    Group grupo;
    // Applies a push. Both of these do nothing once the lobby has been left.
    std::function<void(const platform::PushPayload&)> alRecibirPush;
    // Starts a match, as a reply of the matchmaking does.
    std::function<void(const OponenteEncontrado&)> juegaContra;
};

// Opens above everything, with no backdrop of its own, and searches as soon as the room service answers.
// A friend's challenge shows as a banner of `notificaciones`.
Abierto nuevo(App& app, Appw& appw, social::Notificaciones& notificaciones);

}  // namespace legacy::primera::lobby
