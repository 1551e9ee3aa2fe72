// The effects that every execution is made of. Their times count from the call.
#pragma once

#include <vector>

#include "shell/app.hpp"

namespace solo::ejecucion {

using namespace shell::vocabulario;

// When the victim's face starts to scream, when the blade starts to fall, and how long it takes.
inline constexpr Millis kGrito = 2000ms;
inline constexpr Millis kSuelta = 2100ms;
inline constexpr Millis kCaida = 500ms;

struct Velo {
    Size size;
    Vec at;
    Vec iris;               // the opening's centre, as fractions of the size
    double apertura = 0.3;  // its radius after the third jerk, as a fraction of the height
    double alpha = 0.8;
    Callback alQuitarse;
};

// A dark veil that opens on the victim in three jerks, then wide, and is gone at 3200 ms. Plain.
Image ponVelo(App& app, const Group& grupo, const Velo& velo);

struct Salpicadura {
    Vec at;
    Size size{183.5, 203};
    Millis salta = 2500ms;
    Millis resbala = 4500ms;
};

// A blot that bursts out, and later slides off the screen and is removed.
Image salpica(App& app, Timeline& linea, const Group& grupo, const Salpicadura& salpicadura);

// A faint layer that takes every touch until the caller removes it.
Image bloquea(App& app, const Group& grupo);

// From the drum roll to the crowd's laughter at 3500 ms, when `alFinal` runs. It ends with `dueno`.
void suena(App& app, Timeline& linea, const Node& dueno, Callback alFinal = {});

struct Despojos {
    Node cara;
    Node brazoIzquierdo;  // the arms may be left out
    Node brazoDerecho;
    std::vector<Node> suelo;
};

// Lets the head fall and roll. The physics runs until the returned object, a child of `grupo`, is removed.
Node sueltaCabeza(App& app, const Group& grupo, const Despojos& despojos);

// An invisible floor as wide as the screen, for a scene without a keyboard.
Node ponSuelo(App& app, const Group& grupo, double y = 440);

}  // namespace solo::ejecucion
