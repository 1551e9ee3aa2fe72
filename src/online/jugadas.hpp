// The moves of a match. Each goes to both players, and takes effect on both screens when it arrives.
#pragma once

#include <vector>

#include "online/escenas.hpp"
#include "online/sesion.hpp"

namespace online {

class Jugadas {
public:
    Jugadas(App& app, const Sesion& sesion, Escenas& escenas, Ocurre ocurre)
        : app_(app), sesion_(sesion), escenas_(escenas), ocurre_(std::move(ocurre)) {}

    // What the board hands over.
    void teclasCallBack(const PaqueteJugada& jugada) const { aLosDos(paqueteDe(jugada)); }
    void teclasCallBack(const Nubecita& nubecita) const { aLosDos(paqueteDe(nubecita)); }
    void merindo();

    void recibe(const Paquete& paquete, Lado quien);
    // The two cards do not end together, so the opponent's first moves may be waiting for this board.
    void alAbrirTablero();
    void olvida() { adelantadas_.clear(); }

    // The last tile is down: the devices open the result screen.
    void termina(Lado ganador);
    // The winner's report to the game server.
    void AnotaVictoria();

private:
    void aLosDos(const Paquete& paquete) const;
    void updatePartida(const PaqueteJugada& jugada, Lado quien);
    void cambiaTurno(Lado quien);
    void avanza(int letrasencontradas, Lado quien);

    App& app_;
    const Sesion& sesion_;
    Escenas& escenas_;
    const Ocurre ocurre_;
    std::vector<PaqueteJugada> adelantadas_;
};

}  // namespace online
