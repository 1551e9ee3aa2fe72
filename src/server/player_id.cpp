#include "server/player_id.hpp"

#include <limits>

#include "common/text.hpp"

namespace server {
namespace {

// Keeps login ids apart from player numbers, and from the 0 that stands for the game itself.
constexpr std::int64_t kLoginIdBase = 1'000'000'000;
constexpr char kChatIdPrefix = 'c';

// Beyond this a player's login id would not be a number.
constexpr std::int64_t kLastPlayer = std::numeric_limits<std::int64_t>::max() - kLoginIdBase;

std::optional<PlayerId> numberAbove(std::string_view text, std::int64_t base) {
    const auto number = common::parseInteger(text);
    if (!number || *number <= base || *number - base > kLastPlayer || text.starts_with('0'))
        return std::nullopt;
    return PlayerId{*number - base};
}

}  // namespace

std::string loginId(PlayerId player) {
    return std::to_string(kLoginIdBase + playerNumber(player));
}

std::optional<PlayerId> parseLoginId(std::string_view text) {
    return numberAbove(text, kLoginIdBase);
}

std::string chatId(PlayerId player) {
    return kChatIdPrefix + std::to_string(playerNumber(player));
}

std::optional<PlayerId> parseChatId(std::string_view text) {
    if (!text.starts_with(kChatIdPrefix)) return std::nullopt;
    return numberAbove(text.substr(1), 0);
}

}  // namespace server
