// The rules of an online match that the games and the server keep alike: the words of its messages, the
// keep-alive's counts, the seconds of a turn and the terms that a rematch may have. Each is written here
// only, so that the game that plays by it and the server that judges by it cannot part.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace common {

// ---- The control messages ----

// The value is the message's position in `CodigosControl`, from 1.
enum class Codigo {
    PasarMisDatos = 1,
    DevuelvoMisDatos,
    IniciarPartida,
    GameMove,
    GameTxt,
    GameDecision,
    Alive,
    StillAlive,
    Muerto,
    InvitacionAJuego,
    DevuelvoMiNombre,
    NoPuedoJugarAhora,
    NotificarCancelacion,
    EstatusComunicacion,
    CoronasRecargadas,
};

inline constexpr std::array<std::string_view, 15> CodigosControl{"pasarmisdatos",
                                                                 "devuelvomisdatos",
                                                                 "iniciarpartida",
                                                                 "gamemove",
                                                                 "gametxt",
                                                                 "gamedecision",
                                                                 "alive",
                                                                 "stillalive",
                                                                 "muerto",
                                                                 "invitacionajuego",
                                                                 "devuelvominombre",
                                                                 "nopuedojugarahora",
                                                                 "notificarcancelacion",
                                                                 "estatuscomunicacion",
                                                                 "coronasrecargadas"};

constexpr std::string_view nombreDe(Codigo codigo) {
    return CodigosControl.at(static_cast<std::size_t>(codigo) - 1);
}

constexpr std::optional<Codigo> codigoLlamado(std::string_view nombre) {
    const auto* const cual = std::ranges::find(CodigosControl, nombre);
    if (cual == CodigosControl.end()) return std::nullopt;
    return static_cast<Codigo>(cual - CodigosControl.begin() + 1);
}

// ---- The keys and words of a match's messages ----

namespace campo {
inline constexpr std::string_view kCodigo = "codigo";
inline constexpr std::string_view kRoomPartida = "roompartida";  // the match's room, on every message of it
inline constexpr std::string_view kAccion = "accion";
inline constexpr std::string_view kRazon = "razon";
inline constexpr std::string_view kLetrasEncontradas = "letrasencontradas";
inline constexpr std::string_view kUpdating = "updating";  // marks a move
inline constexpr std::string_view kNubecita = "nubecita";  // marks a bubble
inline constexpr std::string_view kRevancha = "revancha";  // a bubble that asks for a rematch, or answers it
inline constexpr std::string_view kSalir = "salir";        // a bubble that leaves the result screen
inline constexpr std::string_view kMiId = "miid";          // the sender's chat id, in a keep-alive answer
inline constexpr std::string_view kRoom = "room";          // the room that a keep-alive answer is for
inline constexpr std::string_view kAbortada = "abortada";  // a "muerto" that nobody loses
inline constexpr std::string_view kUsuario = "usuario";
inline constexpr std::string_view kSender = "sender";
inline constexpr std::string_view kComunicacion = "comunicacion";  // an invitation reached the friend's game
// A bubble's.
inline constexpr std::string_view kTipo = "tipo";
inline constexpr std::string_view kTitulo = "titulo";
inline constexpr std::string_view kIm = "im";
// A player, as a deal or an answer to it tells him.
inline constexpr std::string_view kNombre = "nombre";
inline constexpr std::string_view kIdUsuario = "idusuario";
inline constexpr std::string_view kIdMultiplayer = "idmultiplayer";
inline constexpr std::string_view kGanados = "ganados";
inline constexpr std::string_view kPerdidos = "perdidos";
inline constexpr std::string_view kPatibulera = "patibuleraseleccionada";
inline constexpr std::string_view kCara = "caraseleccionada";
inline constexpr std::string_view kPushToken = "pushtoken";
// The terms of a deal.
inline constexpr std::string_view kIdPartida = "idpartida";
inline constexpr std::string_view kTurno = "turno";  // who starts
inline constexpr std::string_view kPalabra = "palabra";
inline constexpr std::string_view kPista = "pista";
inline constexpr std::string_view kApuesta = "apuesta";
inline constexpr std::string_view kCategoriaJuego = "categoriajuego";
inline constexpr std::string_view kCategoriaBase = "categoriabase";
inline constexpr std::string_view kNCategoria = "ncategoria";
inline constexpr std::string_view kTotalLetras = "totalletras";
}  // namespace campo

// What a move does, and why. A hit goes on, a miss or the clock passes the turn, the last tile wins.
namespace jugada {
inline constexpr std::string_view kActualiza = "actualiza";
inline constexpr std::string_view kCambiaTurno = "cambiaturno";
inline constexpr std::string_view kFinal = "final";

inline constexpr std::string_view kEncontro = "encontro";
inline constexpr std::string_view kFallo = "fallo";
inline constexpr std::string_view kTiempo = "tiempo";
inline constexpr std::string_view kGanador = "ganador";
}  // namespace jugada

// The `accion` of a surrender.
inline constexpr std::string_view kMeRindo = "merindo";

// ---- The keep-alive ----

// A game in a match asks its opponent whether he is there once a tick, and counts the ticks he leaves
// unanswered.
inline constexpr std::chrono::milliseconds kLatido{1000};
// The silent ticks put up with in a match, and once it is decided or while an invitation waits.
inline constexpr int kSilencioEnPartida = 5;
inline constexpr int kSilencioAlFinal = 2;
// A match is lost by leaving it only once the opponent has answered more often than this.
inline constexpr int kRespuestasDePrueba = 5;

// ---- The turn ----

// A turn without a hit passes after these seconds; the clock warns at the other.
inline constexpr int kSegundosDeTurno = 20;
inline constexpr int kSegundoDeAviso = 15;
static_assert(kSegundoDeAviso < kSegundosDeTurno);

// ---- The rematch ----

// The highest bet that a rematch may be dealt for, after a match for `apuestaAnterior`.
constexpr std::int64_t topeDeRevancha(std::int64_t apuestaAnterior) {
    return apuestaAnterior;
}

constexpr bool revanchaAdmisible(std::int64_t apuestaAnterior, std::int64_t apuesta) {
    return apuesta <= topeDeRevancha(apuestaAnterior);
}

// What the dealer of a rematch bets: as much as the rule lets him, and no more than he has chosen.
constexpr std::int64_t apuestaDeRevancha(std::int64_t apuestaAnterior, std::int64_t elegida) {
    return std::min(topeDeRevancha(apuestaAnterior), elegida);
}
static_assert(revanchaAdmisible(100, apuestaDeRevancha(100, 500)) &&
              revanchaAdmisible(100, apuestaDeRevancha(100, 50)));

}  // namespace common
