/*
 * Keeps who is connected and who is in which room, and sends the lines that follow from a change.
 * Entering, joining and leaving first change the members and then refresh the counts, so the lists
 * show the new state. Each line carries the player who caused it, whose share of the reader's
 * queue it uses. Apart from lookups and whispers, calls about a player need him to have entered.
 */
#include "server/chat/rooms.hpp"

#include <utility>

namespace server {

using common::ChatVerb;
using common::formatChatLine;

void Rooms::enter(PlayerId player, Peer& peer) {
    clients_[player] = {.peer = &peer};
    // A new client has heard no count, so he gets one here even in a crowd, where
    // refreshSmallServer() sends nothing.
    refreshCount(player);
    refreshSmallServer(player);
}

void Rooms::exit(PlayerId player) {
    // This needs the client's entry, and the count for the others needs it gone, hence the order.
    leaveRoom(player);
    clients_.erase(player);
    refreshSmallServer(player);
}

Peer* Rooms::peerOf(PlayerId player) const {
    const auto client = clients_.find(player);
    return client == clients_.end() ? nullptr : client->second.peer;
}

std::string Rooms::roomOf(PlayerId player) const {
    const auto client = clients_.find(player);
    return client == clients_.end() ? std::string() : client->second.room;
}

void Rooms::whisper(PlayerId from, PlayerId to, std::string_view text) {
    if (clients_.contains(to))
        send(to, formatChatLine(ChatVerb::Whispered, {loginId(from), chatId(from), text}), from);
}

std::size_t Rooms::hearers(PlayerId player) const {
    const std::string room = roomOf(player);
    return room.empty() ? 1 : rooms_.at(room).size();
}

// Foretells what join() will send, so both must use the same bounds. Going from a room of 4 to one
// of 5 is heard by 6 there and by the 3 left behind, which makes 18 lines. The 17th to join a room
// hears it alone, for 2 lines.
std::size_t Rooms::hearersOfJoin(PlayerId player, const std::string& room) const {
    const std::string present = roomOf(player);
    const auto members = rooms_.find(room);
    std::size_t company = members == rooms_.end() ? 0 : members->second.size();
    if (present != room) ++company;
    std::size_t hearers = company <= kSmallCompany ? company : 1;
    if (!present.empty() && present != room && rooms_.at(present).size() <= kSmallCompany)
        hearers += rooms_.at(present).size() - 1;
    return 2 * hearers;
}

void Rooms::join(PlayerId player, const std::string& room) {
    Client& client = clients_.at(player);
    if (client.room != room) leaveRoom(player);
    client.room = room;
    // Going from a room of 3 to one that now has 3 would otherwise look like no change, and the
    // player would not get the new list.
    client.countHeard.reset();

    Members& members = rooms_[room];
    members.insert(player);
    const Members audience = members.size() <= kSmallCompany ? members : Members{player};
    tell(audience, formatChatLine(ChatVerb::Joined, {loginId(player), chatId(player), room}), player);
    for (const PlayerId member : audience) refreshCount(member, player);
}

void Rooms::say(PlayerId speaker, std::string_view text) {
    const std::string& room = clients_.at(speaker).room;
    if (room.empty()) return;
    tell(rooms_.at(room), formatChatLine(ChatVerb::Said, {loginId(speaker), chatId(speaker), room, text}),
         speaker);
}

void Rooms::refreshCount(PlayerId player, PlayerId cause) {
    Client& client = clients_.at(player);
    const std::size_t count = client.room.empty() ? clients_.size() : rooms_.at(client.room).size();
    // The count is stored and compared in one step; a client who has heard none differs from every
    // count. Outside a room it is the number of all connected players.
    if (std::exchange(client.countHeard, count) == count) return;
    const Members named = count <= kSmallCompany ? companyOf(client) : Members{player};
    send(player, formatChatLine(ChatVerb::Clients, {std::to_string(count), listText(named)}), cause);
}

Rooms::Members Rooms::companyOf(const Client& client) const {
    if (!client.room.empty()) return rooms_.at(client.room);
    Members everyone;
    for (const auto& [player, connected] : clients_) everyone.insert(player);
    return everyone;
}

std::string Rooms::listText(const Members& members) {
    std::string text;
    for (const PlayerId member : members) {
        if (!text.empty()) text += ',';
        text += loginId(member) + ':' + chatId(member);
    }
    return text;
}

void Rooms::leaveRoom(PlayerId player) {
    const std::string room = std::exchange(clients_.at(player).room, {});
    if (room.empty()) return;

    Members& members = rooms_.at(room);
    members.erase(player);
    // An empty room is erased, so each room in the map has a member and its name can be used
    // afresh.
    if (members.empty()) {
        rooms_.erase(room);
    } else if (members.size() < kSmallCompany) {
        tell(members, formatChatLine(ChatVerb::Left, {loginId(player), chatId(player), room}), player);
        for (const PlayerId member : members) refreshCount(member, player);
    }
}

void Rooms::send(PlayerId member, std::string_view line, PlayerId cause) {
    Peer& peer = *clients_.at(member).peer;
    // A player's own doing does not count against a share and cannot spill.
    if (cause == member) return peer.send(line);
    peer.deliver(line, cause);
}

void Rooms::tell(const Members& members, std::string_view line, PlayerId cause) {
    for (const PlayerId member : members) send(member, line, cause);
}

void Rooms::refreshSmallServer(PlayerId cause) {
    if (clients_.size() > kSmallCompany) return;
    for (const auto& [player, client] : clients_) refreshCount(player, cause);
}

}  // namespace server
