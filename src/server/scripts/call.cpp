/*
 * Holds the parameter handling that several scripts share: finding the other player and keeping a
 * push token.
 */
#include "server/scripts/call.hpp"

#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr std::size_t kLongestPushToken = 256;

}  // namespace

Player Call::otherPlayer(std::string_view key) const {
    const auto id = params.player(key);
    // An empty id never equals the caller, so it falls through to "no such player".
    if (id == caller) Params::reject(key);
    auto player = id ? store.players().find(*id) : std::nullopt;
    if (!player) throw Refusal(Status::NotFound, "no such player");
    return std::move(*player);
}

void Call::keepPushToken() const {
    const std::string token = params.text("pushtoken", kLongestPushToken);
    // An empty token leaves the stored one alone.
    if (!token.empty()) store.players().setPushToken(caller, token);
}

Json success() {
    return 1;
}

}  // namespace server
