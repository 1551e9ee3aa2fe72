// The connected players, the rooms they are in, and the lines that pass between them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "common/chat_line.hpp"
#include "server/chat/peer.hpp"
#include "server/player_id.hpp"

namespace server {

// A small company hears of every arrival and departure at once. In a crowd that would cost everyone a
// line for each of them, so there the count waits for each client's next refreshCount().
class Rooms {
public:
    static constexpr std::size_t kSmallCompany = 16;

    void enter(PlayerId player, Peer& peer);
    void exit(PlayerId player);

    // Null for a player who is not connected.
    Peer* peerOf(PlayerId player) const;

    void whisper(PlayerId from, PlayerId to, std::string_view text);

    // Leaves the player's present room first.
    void join(PlayerId player, const std::string& room);

    // Empty for a player who is in none.
    std::string roomOf(PlayerId player) const;

    // To everyone in the speaker's room, the speaker included.
    void say(PlayerId speaker, std::string_view text);

    // Sends the client list if its count is not the one that this player last heard. Of a crowd it names
    // only himself.
    void refreshCount(PlayerId player) { refreshCount(player, player); }

    // How many get a line when the player says it: those in his room. How many hear of his going to that
    // room, from the one that he is in: each gets the news and the count.
    std::size_t hearers(PlayerId player) const;
    std::size_t hearersOfJoin(PlayerId player, const std::string& room) const;

private:
    struct Client {
        Peer* peer;
        std::string room;  // Empty while in none.
        std::optional<std::size_t> countHeard;
    };
    using Members = std::unordered_set<PlayerId>;

    // Each line to a member is of the cause's doing, and waits in his share of the member's queue.
    void refreshCount(PlayerId player, PlayerId cause);
    Members companyOf(const Client& client) const;
    static std::string listText(const Members& members);
    void leaveRoom(PlayerId player);
    void send(PlayerId member, std::string_view line, PlayerId cause);
    void tell(const Members& members, std::string_view line, PlayerId cause);
    void refreshSmallServer(PlayerId cause);

    std::unordered_map<PlayerId, Client> clients_;
    std::unordered_map<std::string, Members> rooms_;
};

}  // namespace server
