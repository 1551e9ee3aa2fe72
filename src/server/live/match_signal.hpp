// What a private message between two games means for their match, in either generation's packet form.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace server {

// What a deal and its result must agree on. A friend match has id 0; the earlier generation bets 0.
struct Terms {
    std::int64_t matchId = 0;
    std::int64_t bet = 0;

    bool operator==(const Terms&) const = default;
};

struct MatchSignal {
    enum class Kind {
        Deal,  // Of a random match or a rematch.
        DealAnswered,
        Invitation,
        InvitationAccepted,
        InvitationDeclined,
        InvitationCancelled,
        RematchWanted,
        Aborted,
    };

    Kind kind;
    std::optional<Terms> terms;  // Of a deal or an invitation, unless they are malformed.

    bool proposesMatch() const { return kind == Kind::Deal || kind == Kind::Invitation; }
};

// Nothing for moves, bubbles, keep-alives and everything else.
std::optional<MatchSignal> readMatchSignal(std::string_view text);

}  // namespace server
