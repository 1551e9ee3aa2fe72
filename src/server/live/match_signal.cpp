/*
 * Turns a line of chat into the signal that it carries for a match, if any. A whisper is unpacked
 * in both packet forms: a packet with a code goes to control(), and one of the current form
 * without a code goes to message(). A line said in a room is first checked for the current form,
 * then read in the earlier form for a final move or a surrender. Nothing is kept between calls.
 */
#include "server/live/match_signal.hpp"

#include "common/paquete.hpp"
#include "common/reglas.hpp"
#include "common/reparto.hpp"
#include "common/text.hpp"

namespace server {
namespace {

using common::ChatPeer;
using common::Codigo;
using common::Paquete;
using Kind = MatchSignal::Kind;
namespace campo = common::campo;
namespace jugada = common::jugada;

MatchSignal signal(Kind kind, bool earlier, std::string room = {}) {
    return MatchSignal{.kind = kind, .earlier = earlier, .room = std::move(room)};
}

std::optional<Proposal> readProposal(const Paquete& packet, const ChatPeer& from, std::string_view to) {
    const auto reparto = common::leeReparto(packet, from, to);
    if (!reparto) return std::nullopt;
    const common::DatosPartida& match = reparto->partida;
    return Proposal{.terms = {.matchId = std::stoll(match.idpartida), .bet = match.apuesta},
                    .category = match.categoriajuego,
                    .room = match.roompartida};
}

// The earlier generation names its word by its place in a list, and plays for nothing.
std::optional<Proposal> readEarlierProposal(const Paquete& packet, const ChatPeer& from,
                                            std::string_view to) {
    const auto dealer = common::leeJugador(packet, from);
    const std::string first = packet.texto(campo::kTurno);
    std::string room = packet.texto(campo::kRoomPartida);
    // The first turn must belong to one of the two players, and the dealer cannot be the recipient
    // himself.
    if (!dealer || dealer->usuario == to || (first != dealer->usuario && first != to)) return std::nullopt;
    // play() matches signals to a match by its room, so the lobby cannot stand for one.
    if (!common::safeId(room) || room == common::kLobby) return std::nullopt;
    const auto id = packet.entero(campo::kIdPartida);
    // An empty optional compares less than any number, so a missing id and a negative one both
    // become 0: 7 stays 7, -3 gives 0. The bet keeps its default of 0.
    return Proposal{.terms = {.matchId = id >= 0 ? *id : 0},
                    .category = packet.entero(campo::kCategoriaJuego).value_or(0),
                    .room = std::move(room)};
}

std::optional<MatchSignal> proposal(Kind kind, const Paquete& packet, const ChatPeer& from,
                                    std::string_view to, bool earlier) {
    // The signal is returned even if the proposal cannot be read, with that field left empty, so
    // the caller still learns that a deal or an invitation was sent. In answer(), by contrast, an
    // unreadable player means no signal at all.
    MatchSignal read = signal(kind, earlier);
    read.proposal = earlier ? readEarlierProposal(packet, from, to) : readProposal(packet, from, to);
    return read;
}

std::optional<MatchSignal> answer(const Paquete& packet, const ChatPeer& from, bool earlier) {
    if (!common::leeJugador(packet, from)) return std::nullopt;
    return signal(Kind::DealAnswered, earlier);
}

std::optional<MatchSignal> start(const Paquete& packet, bool earlier) {
    MatchSignal read = signal(Kind::Start, earlier);
    if (earlier) return read;
    // A start's room field is read as a whole number, the match id. Without one, a start in the
    // current form is no signal.
    read.named = packet.entero(campo::kRoomPartida);
    return read.named ? std::optional(read) : std::nullopt;
}

std::optional<MatchSignal> control(const Paquete& packet, const ChatPeer& from, std::string_view to,
                                   bool earlier) {
    // An empty code equals none of the values below and ends as no signal.
    const std::optional<Codigo> code = common::codigoLlamado(packet.texto(campo::kCodigo));
    if (code == Codigo::PasarMisDatos) return proposal(Kind::Deal, packet, from, to, earlier);
    if (code == Codigo::InvitacionAJuego) return proposal(Kind::Invitation, packet, from, to, earlier);
    if (code == Codigo::DevuelvoMisDatos) return answer(packet, from, earlier);
    if (code == Codigo::IniciarPartida) return start(packet, earlier);
    if (code == Codigo::NoPuedoJugarAhora) return signal(Kind::InvitationDeclined, earlier);
    // The codes above are read in both forms. The earlier form adds only the accepted invitation,
    // and returning here keeps it from the checks below.
    if (earlier) {
        if (code == Codigo::DevuelvoMiNombre) return signal(Kind::InvitationAccepted, earlier);
        return std::nullopt;
    }
    // The name here, and the id in the keep-alive below, must be the sender's own; otherwise the
    // line gives no signal. Keep-alives count for the side that sent them.
    if (code == Codigo::NotificarCancelacion && packet.texto(campo::kUsuario) == from.name)
        return signal(Kind::InvitationCancelled, earlier);
    if (code == Codigo::StillAlive && packet.texto(campo::kMiId) == from.id)
        return signal(Kind::StillAlive, earlier, packet.texto(campo::kRoom));
    // An abort names its room in a different field from a keep-alive; play() compares either one
    // with the match's room.
    if (code == Codigo::Muerto && packet.cierto(campo::kAbortada))
        return signal(Kind::Aborted, earlier, packet.texto(campo::kRoomPartida));
    return std::nullopt;
}

// All three fields must fit: a final action with another reason, or without the updating flag,
// does not decide a match.
bool isFinal(const Paquete& packet) {
    return packet.texto(campo::kAccion) == jugada::kFinal &&
           packet.texto(campo::kRazon) == jugada::kGanador && packet.cierto(campo::kUpdating);
}

// A move, a bubble or a surrender, which names its match's room.
std::optional<MatchSignal> message(const Paquete& packet) {
    std::string room = packet.texto(campo::kRoomPartida);
    if (isFinal(packet)) return signal(Kind::Final, false, std::move(room));
    if (packet.texto(campo::kAccion) == common::kMeRindo)
        return signal(Kind::Surrender, false, std::move(room));
    // Both flags are needed, and the signal leaves its room empty, unlike the two above.
    if (packet.cierto(campo::kNubecita) && packet.cierto(campo::kRevancha))
        return signal(Kind::RematchWanted, false);
    return std::nullopt;
}

}  // namespace

// Each game reads the line in its own form, and skips what stands before that form's first separator, so
// one line can carry a packet of each form. The current generation takes a packet with a code for a control
// only, and everything else for a move or a bubble; the earlier one takes nothing but controls in a whisper.
LineReading readMatchSignal(std::string_view text, const ChatPeer& from, std::string_view to) {
    const Paquete live = common::recibepaquete(text, common::kFormaActual);
    const Paquete earlier = common::recibepaquete(text, common::kFormaAntigua);
    const auto current = live.tiene(campo::kCodigo) ? control(live, from, to, false) : message(live);
    const auto older = earlier.tiene(campo::kCodigo) ? control(earlier, from, to, true) : std::nullopt;
    // A current surrender and an earlier deal in one line give neither signal. If only one form
    // yields a signal, that one is returned.
    if (current && older) return {.uncovered = true};
    return {.signal = current ? current : older};
}

LineReading readSaidSignal(std::string_view text) {
    const Paquete live = common::recibepaquete(text, common::kFormaActual);
    // Any code is enough to refuse the line here, even one that control() would ignore.
    if (live.tiene(campo::kCodigo) || message(live)) return {.uncovered = true};
    const Paquete packet = common::recibepaquete(text, common::kFormaAntigua);
    // isFinal() asks for this flag as well, so it is the surrender that depends on this check.
    if (!packet.cierto(campo::kUpdating)) return {};
    if (isFinal(packet)) return {.signal = signal(Kind::Final, true)};
    if (packet.texto(campo::kAccion) == common::kMeRindo) return {.signal = signal(Kind::Surrender, true)};
    return {};
}

}  // namespace server
