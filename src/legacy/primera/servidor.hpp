// What the first generation asks of the game server, and its replies and pushes as plain values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/aviso_temprano.hpp"
#include "online/datos.hpp"

namespace legacy::primera {

using namespace shell::vocabulario;

// How the matchmaking names a player.
struct Rival {
    std::int64_t idjugador = 0;
    std::string pushtoken;
};

struct Busqueda {
    std::optional<Rival> rival;  // none: whoever is waiting
    bool revancha = false;
    std::string idpartida;  // only when asking for a match that a push has announced
};

struct OponenteEncontrado {
    online::DatosJugador jugador;
    Rival rival;
    std::string palabra;             // in upper case
    std::string idpartida;           // empty when the reply names none
    bool empiezaElOponente = false;  // the server says who begins; without a word from it, the player
};

// The opponent's tiles, out of the word's.
struct Cuenta {
    int letrasencontradas = 0;
    int totalaencontrar = 0;
};

struct AvisoPartida {
    using Tipo = common::AvisoTemprano;

    Tipo tipo = Tipo::Encontrada;
    std::string idpartida;
    std::optional<Cuenta> cuenta;  // nothing unless both numbers make sense
    // Who challenges, or who turned the challenge down, with the name and photo of a challenger.
    Rival quien;
    std::string nombre;
    std::string usuario;
};

// Nothing for a reply that makes no match, or whose word the keyboard could not uncover.
std::optional<OponenteEncontrado> leeOponente(std::string_view cuerpo);
// Nothing for a push that is not about a match.
std::optional<AvisoPartida> leeAviso(const platform::PushPayload& push);

// The reply names only the word, so this looks for it in the lists. The definition is empty if none has it.
common::EntradaPalabra buscaEnLasListas(const common::Palabras& palabras, const std::string& palabra);

// Each listener gets the body of a good reply, and is not called otherwise.
using AlResponder = std::function<void(const std::string& cuerpo)>;
// Without a push token no move could ever arrive, so nothing is sent.
void pidePartida(App& app, const Busqueda& busqueda, AlResponder alResponder);
void pideAmigos(App& app, AlResponder alResponder);
// Tells the server of the player's move, which it passes on to the opponent as a push. A match that the
// server has not named is not reported.
void informaJugada(App& app, const std::string& idpartida, AvisoPartida::Tipo tipo, Cuenta cuenta);
// The player leaves the match, so that the opponent is told; without one, he leaves the lobby.
void dejaPartida(App& app, const std::string& idpartida);
void rechazaReto(App& app, const Rival& retador);

}  // namespace legacy::primera
