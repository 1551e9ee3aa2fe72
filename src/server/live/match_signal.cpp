#include "server/live/match_signal.hpp"

#include <algorithm>
#include <array>

#include "common/paquete.hpp"

namespace server {
namespace {

using common::Paquete;
using Kind = MatchSignal::Kind;

constexpr std::array<std::pair<std::string_view, Kind>, 7> kCodes{{
    {"pasarmisdatos", Kind::Deal},
    {"devuelvomisdatos", Kind::DealAnswered},
    {"invitacionajuego", Kind::Invitation},
    {"iniciarpartida", Kind::InvitationAccepted},
    {"devuelvominombre", Kind::InvitationAccepted},
    {"nopuedojugarahora", Kind::InvitationDeclined},
    {"notificarcancelacion", Kind::InvitationCancelled},
}};

// A number that is left out counts as 0.
std::optional<std::int64_t> number(const Paquete& packet, std::string_view key) {
    return packet.tiene(key) ? packet.entero(key) : 0;
}

std::optional<Terms> readTerms(std::optional<std::int64_t> matchId, std::optional<std::int64_t> bet) {
    if (!matchId || !bet || *bet < 0) return std::nullopt;
    return Terms{.matchId = *matchId, .bet = *bet};
}

std::optional<MatchSignal> readControl(const Paquete& packet, std::optional<std::int64_t> bet) {
    const std::string code = packet.texto("codigo");
    if (code == "muerto" && packet.cierto("abortada")) return MatchSignal{Kind::Aborted};
    const auto known = std::ranges::find(kCodes, code, &decltype(kCodes)::value_type::first);
    if (known == kCodes.end()) return std::nullopt;
    return MatchSignal{known->second, readTerms(number(packet, "idpartida"), bet)};
}

}  // namespace

// Decodes with the game's own codec. Were it otherwise, a dealer could show one bet to his opponent and
// another to the server.
std::optional<MatchSignal> readMatchSignal(std::string_view text) {
    const Paquete live = common::recibepaquete(text, common::kFormaActual);
    if (live.tiene("codigo")) return readControl(live, number(live, "apuesta"));
    if (live.cierto("revancha")) return MatchSignal{Kind::RematchWanted};
    return readControl(common::recibepaquete(text, common::kFormaAntigua), 0);
}

}  // namespace server
