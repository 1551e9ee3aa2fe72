// The online match as one value, and the one function that moves it on: what each phase awaits, what takes
// it further, and what the game must do on the way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "online/datos.hpp"
#include "online/protocolo.hpp"

namespace online {

enum class EstatusJuego {
    EnLobby = 0,  // also during a random search
    EnPartida = 1,
    Finalizada = 2,
    EsperandoAmigo = 4,
    RevanchaPedida = 5,
};

// ---- The phases ----

struct EnLobby {};
// The game server has this player among those who wait: any finder may deal to him.
struct Buscando {};
// The game server has named a player to deal to, and the word is on its way.
struct Repartiendo {
    DatosJugador oponente;
    bool enElLobby = false;  // found by a search that was cancelled, so the lobby is on the screen
};
// A deal or an invitation is out or has been taken, and only the opponent's next message goes on with it.
struct Esperando {
    Codigo respuesta;      // "devuelvomisdatos" for the dealer, "iniciarpartida" for the other side
    EstatusJuego estatus;  // 0 for a random match, 4 for an invitation, 5 for a rematch
    // A deal made with the lobby on the screen: its buttons withdraw it, and so does a time without answer.
    bool enElLobby = false;
};
// From the card to the last tile.
struct Jugando {};
// The last tile is down. The steps of a rematch, in the order in which they can come.
struct Decidida {
    enum class Revancha { Nadie, PidioEl, PediYo, ReparteEl, RepartoYo };
    Revancha revancha = Revancha::Nadie;
};
// A box tells of an abandonment, and leads to the lobby.
struct Despedida {};

using Fase = std::variant<EnLobby, Buscando, Repartiendo, Esperando, Jugando, Decidida, Despedida>;

struct Estado {
    Fase fase;
    partidaDAT data;  // the match of this phase, or of the last one
    // The room whose keep-alive this game answers.
    std::string actualroom{kLobby};
    // Whether leaving a result screen tells the opponent so.
    bool mensajescomunes = true;
};

EstatusJuego estatusjuego(const Estado& estado);

// ---- What happens ----

// Any way into the lobby; the first, from the main menu, moves no scenery.
struct AlLobby {
    bool desdeElMenu = false;
};
struct Busca {};
struct BusquedaFallida {
    int intento;  // from 1
};
struct EsperaAlOponente {};
// The game server has paired this player with one who waits.
struct Hallado {
    DatosJugador oponente;
    std::string idpartida;
    int categoria = 0;  // the one the other asked for
};
// The word of a deal, an invitation or a rematch is ready.
struct Repartida {
    DatosPartida partida;
    DatosJugador yo;  // as the record has him now
};
struct Invita {
    DatosPartida partida;
    DatosJugador oponente;
    DatosJugador yo;
};
struct Cancela {
    std::string yo;  // the player's user id
};
// "pasarmisdatos", already read.
struct Trato {
    Reparto reparto;
    DatosJugador yo;
    std::int64_t coronas;  // the player's
};
struct Devuelto {
    DatosJugador oponente;
};
struct Iniciar {};
struct Rechazo {
    std::string de;  // the sender's user id
};
// "Entrar" on a banner; `confirmada` after "SI, me voy!".
struct AceptaInvitacion {
    Reparto invitacion;
    DatosJugador yo;
    bool confirmada = false;
};
struct Final {
    Lado ganador;
};
struct PideRevancha {};
struct BurbujaDeRevancha {
    std::string titulo;
};
struct DejaResultado {};
// Nothing came of the rematch that the player answered, or of a deal made in the lobby.
struct SinReparto {};
struct SeFue {};
struct Rendicion {};  // the opponent's
struct MeRindo {
    std::string yo;
};
// The keep-alive gives the opponent up; `cuenta` when he had answered often enough for the match to count.
struct Silencio {
    bool cuenta;
};
struct Muerto {
    bool abortada;
    std::optional<std::string> roompartida;
};

using Evento =
    std::variant<AlLobby, Busca, BusquedaFallida, EsperaAlOponente, Hallado, Repartida, Invita, Cancela,
                 Trato, Devuelto, Iniciar, Rechazo, AceptaInvitacion, Final, PideRevancha, BurbujaDeRevancha,
                 DejaResultado, SinReparto, SeFue, Rendicion, MeRindo, Silencio, Muerto>;

// ---- What the game does about it ----

namespace efecto {
struct Envia {
    std::string a;  // a chat id
    Paquete paquete;
};
// The deal in the record, as "pasarmisdatos" or "invitacionajuego".
struct Reparte {
    Codigo codigo;
};
struct AbreLobby {
    bool desdeElMenu = false;
};
struct AbreAntesala {};
struct Texto {
    std::string texto;
};
struct PideOponente {
    int intento;  // from 1
};
struct RetiraBusqueda {};
struct PidePalabra {
    Hallado hallado;
};
struct TiraRevancha {};
struct TomaLaPantalla {};
struct Reconfirma {
    Reparto invitacion;
};
// The card of the match in the record, and its keep-alive.
struct Empieza {};
struct Termina {
    Lado ganador;
};
struct LimpiaGrupo {};
struct AguardaReparto {};
struct QuitaControl {};
struct OcultaRevancha {};
struct Gana {};  // by abandonment
struct AnotaVictoria {};
struct Aborta {};
struct Pierde {};
}  // namespace efecto

using Efecto =
    std::variant<efecto::Envia, efecto::Reparte, efecto::AbreLobby, efecto::AbreAntesala, efecto::Texto,
                 efecto::PideOponente, efecto::RetiraBusqueda, efecto::PidePalabra, efecto::TiraRevancha,
                 efecto::TomaLaPantalla, efecto::Reconfirma, efecto::Empieza, efecto::Termina,
                 efecto::LimpiaGrupo, efecto::AguardaReparto, efecto::QuitaControl, efecto::OcultaRevancha,
                 efecto::Gana, efecto::AnotaVictoria, efecto::Aborta, efecto::Pierde>;

struct Transicion {
    Estado estado;
    std::vector<Efecto> efectos;
};

// Pure: the same state and event always give the same answer. An event that the phase does not await leaves
// the state as it is and does nothing.
Transicion transita(Estado estado, const Evento& evento);

// The rematch bubbles' texts.
inline constexpr std::string_view kPideRevancha = "Revancha?";
inline constexpr std::string_view kAceptaRevancha = "Allá\nVoy!";
inline constexpr std::string_view kMeFui = "Me Fui!";

}  // namespace online
