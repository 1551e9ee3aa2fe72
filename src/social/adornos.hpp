// The pieces that the social popups have in common.
#pragma once

#include <string>

#include "shell/app.hpp"
#include "ui/boton.hpp"

namespace social {

using namespace shell::vocabulario;

inline constexpr const char* kBanda = "rectanguloleaderboard.png";
inline constexpr Size kCuadro{301.5, 228.75};
inline constexpr Size kPapiro{243.2, 296.4};
// For what a list says when it has nothing to show.
inline constexpr Color kColorDeEstado{0.4, 0.3, 0.3};

inline const ui::Tacto kCreceMudo{.suena = false, .crece = true};

// The panel of the profile and of the friend search, faint until it pops in.
Image ponCuadro(const Group& popup, Vec at);
// Its title band, and the cross that closes the popup. `centro` is where the panel comes to rest.
void ponCabecera(App& app, const Group& popup, const Image& cuadro, Vec centro, Size cruz, bool suena);

// A new layer of `popup` that swallows every touch, with its origin at the centre of a parchment.
Group abrePergamino(App& app, const Group& popup);

// The round frame with the picture of whoever sent a message.
void ponRemitente(App& app, const Group& grupo, const std::string& id, Vec at);

}  // namespace social
