// A match as its dealer proposes it, and the reading of such a proposal, which the game and the server share:
// what one game drops is no proposal for the server either.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/chat_line.hpp"
#include "common/paquete.hpp"

namespace common {

// The room of a player who is in no match.
inline constexpr std::string_view kLobby = "Lobby";

inline constexpr int kCaras = 8;
inline constexpr int kPatibuleras = 5;

enum class Resultado { Victoria, Derrota };

struct DatosPartida {
    std::string idpartida = "0";  // the game server's; "0" for a friend challenge
    int categoriabase = 100;      // the one asked for: 0 and 100 are "any"
    int categoriajuego = 1;       // the word list played
    std::string ncategoria;
    std::string palabra;  // in upper case
    std::string pista;
    std::int64_t apuesta = 0;
    int totalletras = 0;  // blanks included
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

// A whole match as its dealer proposes it, in "pasarmisdatos" or in "invitacionajuego".
struct Reparto {
    DatosJugador jugador;  // the dealer
    DatosPartida partida;
};

// A control message `codigo` that describes this player.
Paquete paqueteDeJugador(std::string_view codigo, const DatosJugador& jugador);
// The definition is cut, between two characters, so that the text takes at most `maxBytes` on the wire.
Paquete paqueteDeReparto(std::string_view codigo, const Reparto& reparto, std::size_t maxBytes);

// Nothing unless the packet describes the player who sent it.
std::optional<DatosJugador> leeJugador(const Paquete& paquete, const ChatPeer& remitente);
// Nothing for a match that the player `yo` could not play against the sender.
std::optional<Reparto> leeReparto(const Paquete& paquete, const ChatPeer& remitente, std::string_view yo);

// Whether the board can lay this answer out and its keyboard uncover all of it.
bool palabraJugable(std::string_view palabra);

}  // namespace common
