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
#include "online/turno.hpp"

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
    // What the match came from.
    enum class Origen { Busqueda, Invitacion, Revancha };

    Codigo respuesta;  // "devuelvomisdatos" for the dealer, "iniciarpartida" for the other side
    Origen origen;
    // A deal made with the lobby on the screen: its buttons withdraw it, and so does a time without answer.
    bool enElLobby = false;
};
// From the card to the last tile: whose turn it is, both players' tiles and the seconds left.
struct Jugando {
    Turno turno;
};
// The last tile is down. The steps of a rematch, in the order in which they can come.
struct Decidida {
    enum class Revancha { Nadie, PidioEl, PediYo, ReparteEl, RepartoYo };
    Revancha revancha = Revancha::Nadie;
};
// A box tells of an abandonment, and leads to the lobby.
struct Despedida {};

using Fase = std::variant<EnLobby, Buscando, Repartiendo, Esperando, Jugando, Decidida, Despedida>;

// The keep-alive's counts since its watch last started.
struct Vigilancia {
    int silencio = 0;    // ticks since the opponent's last answer
    int respuestas = 0;  // his answers
};

struct Estado {
    Fase fase;
    partidaDAT data;  // the match of this phase, or of the last one
    // The room whose keep-alive this game answers.
    std::string actualroom{kLobby};
    // Whether leaving a result screen tells the opponent so.
    bool mensajescomunes = true;
    Vigilancia vigilancia;
    int esperas = 0;  // the number of the last wait for a deal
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
// On the board: a key, a second of its clock, a turn that the echo of a move gives or takes.
struct EnElTurno {
    EventoDelTurno evento;
};
struct Final {
    Lado ganador;
};
struct PideRevancha {};
struct BurbujaDeRevancha {
    std::string titulo;
};
// The opponent's "Me Fui!".
struct BurbujaDeSalida {};
struct DejaResultado {};
// Nothing came of the rematch that the player answered, or of a deal made in the lobby, in the time that
// the wait numbered `vez` was given.
struct SinReparto {
    int vez = 0;
};
struct SeFue {};
struct Rendicion {};  // the opponent's
struct MeRindo {
    std::string yo;
};
// ---- The keep-alive ----

// Its watch has started, and counts from nothing.
struct EmpiezaLaVigilancia {};
// A tick of the watch.
struct Latido {};
// The opponent asks whether this player is still there; `miid` is this player's chat id.
struct Alive {
    std::string roompartida;
    std::string miid;
};
// The opponent's answer.
struct StillAlive {
    std::string miid;
    std::string room;
};
// The watch gives the opponent up; `cuenta` when he had answered often enough for the match to count.
struct Silencio {
    bool cuenta;
};
struct Muerto {
    bool abortada;
    std::optional<std::string> roompartida;
};
// The opponent, or the chat server's count of players, says that he is about: a match in play is watched.
struct VigilaSiHayPartida {};

// ---- A friend's invitation, on his side ----

struct LlegaInvitacion {
    Reparto invitacion;
    std::string remitente;  // his chat id
    bool silenciado = false;
};
// "notificarcancelacion": the inviter has gone off.
struct InvitacionRetirada {
    std::string de;       // the sender's user id
    std::string usuario;  // whom the message names
};
// "estatuscomunicacion": the friend's game has the invitation.
struct InvitacionEntregada {
    std::optional<std::int64_t> comunicacion;
};

using Evento =
    std::variant<AlLobby, Busca, BusquedaFallida, EsperaAlOponente, Hallado, Repartida, Invita, Cancela,
                 Trato, Devuelto, Iniciar, Rechazo, AceptaInvitacion, EnElTurno, Final, PideRevancha,
                 BurbujaDeRevancha, BurbujaDeSalida, DejaResultado, SinReparto, SeFue, Rendicion, MeRindo,
                 EmpiezaLaVigilancia, Latido, Alive, StillAlive, Silencio, Muerto, VigilaSiHayPartida,
                 LlegaInvitacion, InvitacionRetirada, InvitacionEntregada>;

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
    bool cancelaAviso = false;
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
// Starts the wait numbered `vez`; a later wait makes its end count for nothing.
struct AguardaReparto {
    int vez = 0;
};
struct QuitaControl {};
struct OcultaRevancha {};
struct Gana {};  // by abandonment
struct AnotaVictoria {};
struct Aborta {};
struct Pierde {};
// Starts the keep-alive's watch unless it runs.
struct Vigila {};
// The banner of a friend's invitation, and the word to him that it has come.
struct MuestraInvitacion {
    Reparto invitacion;
    std::string remitente;
};
struct QuitaInvitacion {
    std::string de;  // the inviter's user id
};
// What the board must do about its turn.
struct DelTablero {
    EfectoDelTurno efecto;
};
}  // namespace efecto

using Efecto =
    std::variant<efecto::Envia, efecto::Reparte, efecto::AbreLobby, efecto::AbreAntesala, efecto::Texto,
                 efecto::PideOponente, efecto::RetiraBusqueda, efecto::PidePalabra, efecto::TiraRevancha,
                 efecto::TomaLaPantalla, efecto::Reconfirma, efecto::Empieza, efecto::Termina,
                 efecto::LimpiaGrupo, efecto::AguardaReparto, efecto::QuitaControl, efecto::OcultaRevancha,
                 efecto::Gana, efecto::AnotaVictoria, efecto::Aborta, efecto::Pierde, efecto::Vigila,
                 efecto::MuestraInvitacion, efecto::QuitaInvitacion, efecto::DelTablero>;

struct Transicion {
    Estado estado;
    std::vector<Efecto> efectos;
    // False for an event that the phase does not await, which leaves the state as it is and does nothing.
    bool atendido = true;
};

// Pure: the same state and event always give the same answer.
Transicion transita(Estado estado, const Evento& evento);

// For the log.
std::string_view nombreDeLaFase(const Fase& fase);
std::string_view nombreDelEvento(const Evento& evento);

// The rematch bubbles' texts.
inline constexpr std::string_view kPideRevancha = "Revancha?";
inline constexpr std::string_view kAceptaRevancha = "Allá\nVoy!";
inline constexpr std::string_view kMeFui = "Me Fui!";

}  // namespace online
