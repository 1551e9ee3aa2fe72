// The single-player mode: from the category screen to a round, and from each round to what follows it.
#pragma once

#include "shell/app.hpp"
#include "solo/perdio.hpp"

namespace solo {

// It lasts for the whole run, and keeps the miss limit of the level that the run began with.
class Solitario {
public:
    explicit Solitario(App& app);
    Solitario(const Solitario&) = delete;

    // Builds the category screen into a group that the caller slides in.
    void menucategorias(const Group& grupo);
    // Deals the category's next word and plays it on the game layer, which the caller has emptied.
    void iniciaJuego(int categoria);
    // Another round in the category of the last one.
    void APARECEJUEGO() { iniciaJuego(app_.MASTER.idjuego); }

private:
    void elige(Eleccion eleccion);
    void abreTienda();

    App& app_;
    const int limiteFallos_;
};

}  // namespace solo
