// The lines that an honest game sends about a match, built by the game's own packet code.
#pragma once

#include <cstdint>
#include <string>

#include "server/member.hpp"

namespace server::test {

// A match as its dealer's game lays it out.
struct Layout {
    std::string matchId = "0";
    std::int64_t bet = 100;
    std::string room = "sala-1";
};

// The dealer moves first.
std::string dealText(const Member& dealer, const Layout& layout);
std::string invitationText(const Member& inviter, const Layout& layout);
std::string answerText(const Member& member);
// The dealer's, once the deal is answered, and the friend's when he accepts an invitation.
std::string startText(const std::string& matchId);
std::string stillAliveText(const Member& member, const std::string& room);
std::string finalText(const std::string& room);
std::string surrenderText(const Member& member, const std::string& room);
std::string abortText(const std::string& room);
std::string rematchText(const std::string& room);

// The earlier generation's, in its own form: a deal, its answer and start, and an invitation and its
// acceptance. Its moves are said in the match's room.
std::string earlierDealText(const Member& dealer, const Layout& layout);
std::string earlierInvitationText(const Member& inviter, const Layout& layout);
std::string earlierCodeText(const std::string& code);
std::string earlierAnswerText(const Member& member);
std::string earlierFinalText();

}  // namespace server::test
