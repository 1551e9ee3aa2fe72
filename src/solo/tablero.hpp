// The answer's tiles on the screen: stones that crack open to show their letters.
#pragma once

#include <string_view>
#include <vector>

#include "shell/app.hpp"
#include "solo/distribucionletras.hpp"

namespace solo {

using namespace shell::vocabulario;

// It only draws; tiles count from 0, as in Adivinanza.
class Tablero {
public:
    // Builds every tile, hidden, in a new group inside `padre`, which the caller then places.
    Tablero(App& app, const Group& padre, const std::vector<distribucionletras::Casilla>& casillas);

    const Group& grupo() const { return grupo_; }

    // Shrinks a placed board that reaches below this y, keeping its top edge and its middle.
    void encogeHasta(double pie) const;

    // The letter shows half a second later. No cancel-all stops it.
    void revela(int ficha) const;
    // The quill's pop and burst of sparks.
    void resalta(int ficha) const;
    // Five waves of jumps, from the last tile to the first.
    void celebra() const;

private:
    struct Ficha {
        distribucionletras::Casilla casilla;
        Image hueco;
        Image bloquecito;
        Text sombra;
        Text letra;
    };

    App& app_;
    Group grupo_;
    std::vector<Ficha> fichas_;
};

// One hop of a tile that rests at `reposo`, on `linea`, with a few sparkles over it in its own group.
void saltaFicha(App& app, Timeline& linea, const Node& ficha, Vec reposo);

namespace distribucionletras {

// The answer as finished tiles in `grupo`, a row every 200 ms.
void nuevo(App& app, const Group& grupo, std::string_view respuesta);

}  // namespace distribucionletras
}  // namespace solo
