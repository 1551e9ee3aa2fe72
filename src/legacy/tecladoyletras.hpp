// The board of both earlier generations: the live one, under the commands and events that they speak.
#pragma once

#include <functional>
#include <string>

#include "online/M/tecladoyletras.hpp"

namespace legacy::tecladoyletras {

using namespace shell::vocabulario;

template <class Orden>
struct Tablero {
    Group grupo;                         // new, inside the parent, in which the board's popups open too
    std::function<void(Orden)> control;  // does nothing once the group is gone
};

// ---- The second generation ----

enum class Orden { TuTurno, Espera, OponenteEncontroLetra, FinalPartida };

// Starts out waiting. It gives no free letter: one found at once could reach the opponent while his card is
// still up, when moves are dropped.
Tablero<Orden> nuevo(App& app, const Group& padre, const online::DatosPartida& partida,
                     online::SitiosDelReloj fotos, online::AlJugar alJugar);

// ---- The first generation ----

enum class OrdenAntigua {
    JuegaPrimera,  // starts the player's turn with the first letter for free
    Espera,
    Juega,
    VuelveCero,  // the opponent has found a letter, and keeps the turn
    Perdi,
};

struct Evento {
    enum class Accion {
        CambiaTurno,
        Actualiza,
        ActualizaPrimeraVez,  // the free letter's count, which is the same for both players
        Ganador,
    };

    Accion accion = Accion::Actualiza;
    int letrasencontradas = 0;
    int totalaencontrar = 0;
};

// The word may be in any case. It has no hints: the definition's scroll is left to the caller. `alEvento` may
// command the board or remove it.
Tablero<OrdenAntigua> nuevo(App& app, const Group& padre, const std::string& palabra,
                            online::SitiosDelReloj fotos, std::function<void(const Evento&)> alEvento);

}  // namespace legacy::tecladoyletras
