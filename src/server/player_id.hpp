// A player's identity, and the three ways the game writes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// The value is the player number, counted from 1: the game's `idjugador`.
enum class PlayerId : std::int64_t {};

inline std::int64_t playerNumber(PlayerId player) {
    return static_cast<std::int64_t>(player);
}

// The game's `idusuario` and `idlogueo`, and the login name on the chat port.
std::string loginId(PlayerId player);
std::optional<PlayerId> parseLoginId(std::string_view text);

// The game's `idmultiplayer`. A player keeps it across connections, so a friend list never goes stale.
std::string chatId(PlayerId player);
std::optional<PlayerId> parseChatId(std::string_view text);

}  // namespace server
