// The record of an online match, and the values that its screens and its controller pass each other.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shell/app.hpp"

namespace online {

using namespace shell::vocabulario;

enum class Resultado { Victoria, Derrota };

struct DatosPartida {
    std::string idpartida = "0";  // the game server's; "0" for a friend challenge
    int categoriabase = 100;      // the one asked for: 0 and 100 are "any"
    int categoriajuego = 1;       // the word list played
    std::string ncategoria;
    std::string palabra;  // in upper case
    std::string pista;
    std::int64_t apuesta = 0;
    int totalletras = 0;  // blanks included, unlike `cuentaFichas`
    std::string turno;    // the user id of the player who moves first
    std::string roompartida;
    std::optional<Resultado> resultado;

    friend bool operator==(const DatosPartida&, const DatosPartida&) = default;
};

struct DatosJugador {
    std::int64_t ganados = 0;
    std::int64_t perdidos = 0;
    std::string nombre;
    std::string usuario;
    std::string push;
    std::string idmultiplayer;  // the chat id; empty while unknown
    int patibuleraseleccionada = 1;
    int caraseleccionada = 0;

    friend bool operator==(const DatosJugador&, const DatosJugador&) = default;
};

struct partidaDAT {
    DatosPartida partida;
    DatosJugador oponente;
    DatosJugador yo;

    bool empiezoYo() const { return partida.turno == yo.usuario; }
};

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
