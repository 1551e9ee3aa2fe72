// The online board: the hidden answer, the keyboard, the turn clock and the buttons around them.
#pragma once

#include <functional>

#include "online/M/reloj_de_turno.hpp"
#include "online/turno.hpp"
#include "solo/pistas.hpp"
#include "solo/tablero.hpp"
#include "solo/teclado.hpp"

namespace online {

using AlJugar = std::function<void(const PaqueteJugada&)>;

// How many quills a player may spend in one match.
enum class Plumas { Ninguna, Tres, SinLimite };

// Where the board's turn lives: in the match's state online, else in the board itself. `mueve` gives what
// the board must do about the event; `lee` is null while no turn is played.
struct MotorDelTurno {
    std::function<std::vector<EfectoDelTurno>(const EventoDelTurno&)> mueve;
    std::function<const Turno*()> lee;
};

// The tiles, the keyboard, the clock and the hints. It starts out waiting, and its popups open in the
// parent of `grupo`. It locks at once on its own miss, but the turn changes only when it is told so. It draws
// its turn and does what the turn asks, and decides nothing itself.
class TecladoYLetras {
public:
    TecladoYLetras(App& app, const Group& grupo, const DatosPartida& partida, SitiosDelReloj sitios,
                   AlJugar alJugar, Plumas plumas = Plumas::Tres, MotorDelTurno motor = {});

    // The first turn comes with the first letter for free.
    void tuturno() { mueve(turno::TuTurno{}); }
    // A turn without that gift.
    void encontro() { mueve(turno::TuTurno{.conLetra = false}); }
    void espera() { mueve(turno::Espera{}); }
    void oponenteencontroletra(int letras = 0) { mueve(turno::OponenteEncontro{.letras = letras}); }
    // Takes the board off the screen.
    void finalpartida();

private:
    void mueve(const EventoDelTurno& evento);
    void dibuja();
    void aplica(const EfectoDelTurno& efecto);
    const Turno* turno() const { return motor_.lee ? motor_.lee() : &turno_; }

    App& app_;
    Group grupo_;
    AlJugar alJugar_;
    MotorDelTurno motor_;
    Turno turno_;  // without a motor
    solo::Tablero tablero_;
    Group mandos_ = grupo_.group();  // what goes with the player's last tile
    solo::Teclado teclado_;
    solo::Pluma pluma_;
    RelojDeTurno reloj_;
    Timer segundero_;
    Group definicion_;
};

// The box that asks before a surrender. It closes by itself when `partida` is removed.
void preguntaSiSeRinde(App& app, const Node& partida, Callback merindo);

// What the board asks of the match.
struct AvisosDelTablero {
    AlJugar jugada;
    Callback merindo;
    std::function<void(const Nubecita&)> nubecita;
    MotorDelTurno turno;
};

namespace tecladoyletras {
// The board under the match's header, with the friend badge and the surrender and message buttons.
Owned<TecladoYLetras> nuevo(App& app, const Group& padre, const DatosPartida& partida, bool sonamigos,
                            AvisosDelTablero avisos);
}  // namespace tecladoyletras

}  // namespace online
