// One single-player round: a hidden word under the stage, played until it is won or lost.
#pragma once

#include "shell/app.hpp"
#include "solo/perdio.hpp"

namespace solo::ronda {

struct Partida {
    int categoria = 1;
    common::EntradaPalabra palabra;  // as dealt: in upper case, and fit to be laid out
    int limiteFallos = 8;
    AlElegir alElegir;  // for the end screen
};

// A new group on the game layer. Everything that the round has started ends when it is removed.
Group nuevo(App& app, Partida partida);

// With a chance of one in three, an advert after this long, whatever screen is up by then.
void quizaPublicidad(App& app, Millis espera, Callback antes = {});

}  // namespace solo::ronda
