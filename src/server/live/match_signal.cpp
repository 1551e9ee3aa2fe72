#include "server/live/match_signal.hpp"

#include <algorithm>
#include <array>

#include "common/text.hpp"

namespace server {
namespace {

using Kind = MatchSignal::Kind;

struct Form {
    char beforeKey;
    char beforeValue;
};

constexpr Form kLiveForm{']', '['};
constexpr Form kEarlierForm{'|', ':'};

constexpr std::array<std::pair<std::string_view, Kind>, 7> kCodes{{
    {"pasarmisdatos", Kind::Deal},
    {"devuelvomisdatos", Kind::DealAnswered},
    {"invitacionajuego", Kind::Invitation},
    {"iniciarpartida", Kind::InvitationAccepted},
    {"devuelvominombre", Kind::InvitationAccepted},
    {"nopuedojugarahora", Kind::InvitationDeclined},
    {"notificarcancelacion", Kind::InvitationCancelled},
}};

// Reads as the game does, where the last pair of a key and the last value of a pair win. Were it
// otherwise, a dealer could show one bet to his opponent and another to the server.
std::optional<std::string_view> field(std::string_view text, Form form, std::string_view key) {
    for (auto start = text.rfind(form.beforeKey); start != text.npos; start = text.rfind(form.beforeKey)) {
        const std::string_view pair = text.substr(start + 1);
        const auto keyEnd = pair.find(form.beforeValue);
        if (keyEnd != pair.npos && pair.substr(0, keyEnd) == key) {
            return pair.substr(pair.rfind(form.beforeValue) + 1);
        }
        text = text.substr(0, start);
    }
    return std::nullopt;
}

std::optional<Terms> readTerms(std::optional<std::string_view> matchIdText,
                               std::optional<std::string_view> betText) {
    const auto matchId = common::parseInteger(matchIdText.value_or("0"));
    const auto bet = common::parseInteger(betText.value_or("0"));
    if (!matchId || !bet || *bet < 0) return std::nullopt;
    return Terms{.matchId = *matchId, .bet = *bet};
}

std::optional<MatchSignal> readControl(std::string_view text, Form form, std::string_view code) {
    if (code == "muerto" && field(text, form, "abortada") == "true") return MatchSignal{Kind::Aborted};
    const auto known = std::ranges::find(kCodes, code, &decltype(kCodes)::value_type::first);
    if (known == kCodes.end()) return std::nullopt;
    return MatchSignal{known->second,
                       readTerms(field(text, form, "idpartida"), field(text, kLiveForm, "apuesta"))};
}

}  // namespace

std::optional<MatchSignal> readMatchSignal(std::string_view text) {
    for (const Form form : {kLiveForm, kEarlierForm}) {
        if (const auto code = field(text, form, "codigo")) return readControl(text, form, *code);
    }
    if (field(text, kLiveForm, "revancha") == "true") return MatchSignal{Kind::RematchWanted};
    return std::nullopt;
}

}  // namespace server
