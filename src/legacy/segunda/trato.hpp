// The terms of a second-generation match. Its word travels as a place in a list that both games carry.
#pragma once

#include <optional>
#include <string>

#include "online/M/dispositivos.hpp"
#include "online/protocolo.hpp"

namespace legacy::segunda {

using namespace shell::vocabulario;

inline constexpr int kCualquierCategoria = 10;

// What an opponent is drawn with when he has not told his own, as in every friend match.
inline constexpr online::Atuendo kAtuendoSupuesto{.patibulera = 2, .cara = 7};

struct Palabra {
    std::string word;  // in upper case
    std::string pista;
    int idpalabra = 0;  // from 1
    int categoria = 0;
};

// Whichever of the two is left out is drawn at random; category 10 stands for sports. Nothing where the
// lists have no such word, or one that cannot be played.
std::optional<Palabra> palabra(App& app, std::optional<int> categoria = {}, std::optional<int> indice = {});

struct Trato {
    online::DatosJugador oponente;
    online::DatosPartida partida;  // its `idpartida` is empty in a friend match
    int idpalabra = 0;
};

// Draws who starts, the word and the room.
std::optional<Trato> reparte(App& app, online::DatosJugador oponente, int categoriabase,
                             std::string idpartida);

// "pasarmisdatos" or "invitacionajuego", from the dealer `yo`.
common::Paquete paqueteDeTrato(online::Codigo codigo, const online::DatosJugador& yo, const Trato& trato);
// Nothing for a match that this player could not play against the sender.
std::optional<Trato> leeTrato(App& app, const common::Paquete& paquete, const platform::ChatPeer& remitente);

}  // namespace legacy::segunda
