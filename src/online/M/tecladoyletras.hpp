// The online board: the hidden answer, the keyboard, the turn clock and the buttons around them.
#pragma once

#include <functional>

#include "online/M/reloj_de_turno.hpp"
#include "solo/pistas.hpp"
#include "solo/tablero.hpp"
#include "solo/teclado.hpp"

namespace online {

using AlJugar = std::function<void(const PaqueteJugada&)>;

// How many quills a player may spend in one match.
enum class Plumas { Ninguna, Tres, SinLimite };

// The tiles, the keyboard, the clock and the hints. It starts out waiting, and its popups open in the
// parent of `grupo`. It locks at once on its own miss, but the turn changes only when it is told so.
class TecladoYLetras {
public:
    TecladoYLetras(App& app, const Group& grupo, const DatosPartida& partida, SitiosDelReloj sitios,
                   AlJugar alJugar, Plumas plumas = Plumas::Tres);

    // The first turn comes with the first letter for free.
    void tuturno();
    // A turn without that gift.
    void encontro();
    void espera();
    void oponenteencontroletra();
    // Takes the board off the screen.
    void finalpartida();

private:
    enum class Estado {
        Esperando,
        Jugando,
        Pasando,  // the turn has been given up, and the echo of that is still to come
        Terminado,
    };
    enum class Origen { Tecla, Pluma };

    void pulsa(char32_t tecla, Origen origen = Origen::Tecla);
    void cuenta(int encontradas);
    void pasaElTurno(PaqueteJugada::Razon razon);
    void usaPluma();

    App& app_;
    Group grupo_;
    AlJugar alJugar_;
    Plumas plumas_;
    solo::Adivinanza adivinanza_;
    solo::Tablero tablero_;
    Group mandos_ = grupo_.group();  // what goes with the player's last tile
    solo::Teclado teclado_;
    solo::Pluma pluma_;
    RelojDeTurno reloj_;
    Group definicion_;
    Estado estado_ = Estado::Esperando;
    int plumasGastadas_ = 0;
};

// The box that asks before a surrender. It closes by itself when `partida` is removed.
void preguntaSiSeRinde(App& app, const Node& partida, Callback merindo);

// What the board asks of the match.
struct AvisosDelTablero {
    AlJugar jugada;
    Callback merindo;
    std::function<void(const Nubecita&)> nubecita;
};

namespace tecladoyletras {
// The board under the match's header, with the friend badge and the surrender and message buttons.
Owned<TecladoYLetras> nuevo(App& app, const Group& padre, const DatosPartida& partida, bool sonamigos,
                            AvisosDelTablero avisos);
}  // namespace tecladoyletras

}  // namespace online
