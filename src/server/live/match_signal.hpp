// What a line between two games means for their match, read with the game's own readers, in either
// generation's packet form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/chat_line.hpp"

namespace server {

// What a deal and its result must agree on. A friend match has id 0; the earlier generation bets 0.
struct Terms {
    std::int64_t matchId = 0;
    std::int64_t bet = 0;

    bool operator==(const Terms&) const = default;
};

// A match as a game proposes it.
struct Proposal {
    Terms terms;
    std::int64_t category = 0;  // The word list played.
    std::string room;           // The one that its moves will name.

    bool operator==(const Proposal&) const = default;
};

struct MatchSignal {
    enum class Kind {
        Deal,  // Of a random match or a rematch.
        DealAnswered,
        Start,  // Completes a deal, or accepts an invitation.
        Invitation,
        InvitationAccepted,  // The earlier generation's.
        InvitationDeclined,
        InvitationCancelled,
        RematchWanted,
        StillAlive,
        Final,  // The move that uncovers the last tile.
        Surrender,
        Aborted,
    };

    Kind kind;
    bool earlier = false;  // In the earlier generation's form.
    // Of a deal or an invitation that the recipient's game takes; none for one that it drops.
    std::optional<Proposal> proposal;
    // The match id that a start names; none in the earlier generation, whose start names nothing.
    std::optional<std::int64_t> named;
    std::string room;  // That a keep-alive, a move or an abort names; empty if it names none.

    bool proposesMatch() const { return kind == Kind::Deal || kind == Kind::Invitation; }
};

// A line as the games of both forms read it.
struct LineReading {
    // Nothing for bubbles, the other moves and everything else.
    std::optional<MatchSignal> signal;
    // A signal in a form that no check covers, which is refused: for a whisper, a signal in each form, of
    // which the recipient's game takes one; for a line said in a room, a signal in the current form.
    bool uncovered = false;
};

// A whispered line. `to` is the recipient's login id.
LineReading readMatchSignal(std::string_view text, const common::ChatPeer& from, std::string_view to);

// A line said in a room, as the earlier generation sends its moves: only a final move or a surrender. The
// current generation says nothing, and reads what is said in its room as it reads a whisper.
LineReading readSaidSignal(std::string_view text);

}  // namespace server
