// The record of an online match, and the values that its screens and its controller pass each other.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/reparto.hpp"
#include "shell/app.hpp"

namespace online {

using namespace shell::vocabulario;

using common::DatosJugador;
using common::DatosPartida;
using common::Resultado;

struct partidaDAT {
    DatosPartida partida;
    DatosJugador oponente;
    DatosJugador yo;

    bool empiezoYo() const { return partida.turno == yo.usuario; }
};

// One function a case, for `std::visit`.
template <class... F>
struct Visita : F... {
    using F::operator()...;
};
template <class... F>
Visita(F...) -> Visita<F...>;

// How many tiles an answer has: its characters but the blanks.
int cuentaFichas(std::string_view palabra);

enum class Lado { Yo, Oponente };

constexpr Lado contrario(Lado lado) {
    return lado == Lado::Yo ? Lado::Oponente : Lado::Yo;
}

// A move of the board. Its reason settles what it does.
struct PaqueteJugada {
    enum class Accion { Actualiza, CambiaTurno, Final };
    enum class Razon { Encontro, Fallo, Tiempo, Ganador };

    Razon razon = Razon::Fallo;
    int letrasencontradas = 0;  // only with Encontro: the mover's tiles so far

    constexpr Accion accion() const {
        if (razon == Razon::Encontro) return Accion::Actualiza;
        return razon == Razon::Ganador ? Accion::Final : Accion::CambiaTurno;
    }

    friend bool operator==(const PaqueteJugada&, const PaqueteJugada&) = default;
};

// A chat bubble: a phrase, or a gesture without a text.
struct Nubecita {
    std::string titulo;
    std::optional<Gesto> im;
    bool revancha = false;
    bool salir = false;

    friend bool operator==(const Nubecita&, const Nubecita&) = default;
};

// How far one player has got: T is this player's count and O the opponent's. With neither, the opponent
// has finished.
struct AvancePartida {
    int total = 0;
    std::optional<int> T;
    std::optional<int> O;
};

}  // namespace online
