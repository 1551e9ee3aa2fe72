// The turn of an online board as one value, and the one function that moves it: whose turn it is, the
// clock, the player's keys and tiles, the quills. The board only draws it and does what it is told.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "common/reglas.hpp"
#include "online/datos.hpp"
#include "solo/adivinanza.hpp"

namespace online {

// How many quills a player may spend in one match.
inline constexpr int kPlumasPorPartida = 3;

struct Turno {
    enum class Paso {
        Esperando,
        Jugando,
        Pasando,  // the turn has been given up, and the echo of that is still to come
        Terminado,
    };

    solo::Adivinanza adivinanza{""};  // the player's own copy of the word, and the keys he has tried
    Paso paso = Paso::Esperando;
    Lado reloj = Lado::Oponente;  // over whose photo the clock stands
    int segundos = 0;             // since the clock last started again
    int plumas = 0;               // spent in this match
    std::optional<int> limiteDePlumas = kPlumasPorPartida;
    int suyas = 0;  // the opponent's tiles, as his moves tell them

    Turno() = default;
    explicit Turno(std::string_view palabra, std::optional<int> limite = kPlumasPorPartida)
        : adivinanza(palabra), limiteDePlumas(limite) {}

    int mias() const { return adivinanza.encontradas(); }
    int quedan() const { return common::kSegundosDeTurno - segundos; }
};

// ---- What happens to it ----

namespace turno {
// The echo of a turn change, or the first turn: the keyboard opens, and `conLetra` gives the key of the
// first tile for free if it has not been tried.
struct TuTurno {
    bool conLetra = true;
};
struct Espera {};
// The opponent has found a tile, and keeps his turn.
struct OponenteEncontro {
    int letras = 0;
};
struct Pulsa {
    char32_t tecla;
    bool pluma = false;
};
// A second of the clock.
struct Segundo {};
// `quedan` when the player still has a quill to spend.
struct PidePluma {
    bool quedan = true;
};
}  // namespace turno

using EventoDelTurno = std::variant<turno::TuTurno, turno::Espera, turno::OponenteEncontro, turno::Pulsa,
                                    turno::Segundo, turno::PidePluma>;

// ---- What the board does about it ----

namespace tablero {
// A move, to the opponent and back to this player.
struct Juega {
    PaqueteJugada jugada;
};
struct Marca {
    char32_t tecla;
    bool acierto;
};
struct Revela {
    int ficha;
};
// The pen's own tile stands out.
struct Resalta {
    int ficha;
};
struct Suena {
    Sonido sonido;
};
// Neither keys nor hints are left after the last tile, and the clock stops.
struct QuitaMandos {};
struct AvisoDePluma {
    enum class Por { Limite, Turno };
    Por por;
};
// The pen may spend one quill on a hidden tile and press its key.
struct GastaPluma {};
}  // namespace tablero

using EfectoDelTurno =
    std::variant<tablero::Juega, tablero::Marca, tablero::Revela, tablero::Resalta, tablero::Suena,
                 tablero::QuitaMandos, tablero::AvisoDePluma, tablero::GastaPluma>;

struct PasoDelTurno {
    Turno turno;
    std::vector<EfectoDelTurno> efectos;
};

// Pure, as `transita` is.
PasoDelTurno juega(Turno turno, const EventoDelTurno& evento);

}  // namespace online
