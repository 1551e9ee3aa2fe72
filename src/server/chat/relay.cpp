#include "server/chat/relay.hpp"

#include <utility>

#include "common/text.hpp"

namespace server {

using common::ChatLine;
using common::ChatVerb;
using common::formatChatLine;

Relay::Relay(Live& live, std::string connectKey, common::RoomKeys roomKeys, Clock clock,
             MissedInvitation missedInvitation)
    : live_(live),
      connectKey_(std::move(connectKey)),
      clock_(std::move(clock)),
      missedInvitation_(std::move(missedInvitation)),
      gameRooms_(std::move(roomKeys)) {}

void Relay::receive(Peer& peer, std::string_view text) {
    if (!common::plainChatLine(text)) return refuse(peer, "not plain text");
    const auto line = common::parseChatLine(text);
    if (!line) return refuse(peer, "malformed line");

    const auto seat = seats_.find(&peer);
    if (seat == seats_.end()) return greet(peer, *line);
    if (line->verb == ChatVerb::Ping) return peer.send(formatChatLine(ChatVerb::Pong));
    switch (seat->second.use) {
        case Seat::Use::Listen: return refuse(peer, "this connection only listens");
        case Seat::Use::Rooms:
            if (line->verb != ChatVerb::RoomCall) return refuse(peer, "this connection is for rooms");
            return gameRooms_.receive(peer, *line);
        case Seat::Use::Chat: return obey(peer, seat->second.player, *line);
    }
}

void Relay::heartbeat(Peer& peer) {
    const auto seat = seats_.find(&peer);
    if (seat == seats_.end()) return;
    if (seat->second.use == Seat::Use::Chat) rooms_.refreshCount(seat->second.player);
    if (seat->second.use == Seat::Use::Listen) listeners_.beat(seat->second.player, peer);
}

void Relay::disconnected(Peer& peer) {
    const auto seat = seats_.extract(&peer);
    if (!seat) return;
    const auto [player, use] = seat.mapped();
    if (use == Seat::Use::Listen) return listeners_.remove(player, peer);
    if (use == Seat::Use::Rooms) {
        if (roomPeers_[player] == &peer) roomPeers_.erase(player);
        return gameRooms_.disconnected(peer);
    }

    live_.roster.setOnline(player, false);
    live_.matchmaker.withdraw(player);
    live_.referee.left(player);
    rooms_.exit(player);
}

void Relay::refuse(Peer& peer, std::string_view reason) {
    peer.send(formatChatLine(ChatVerb::Refused, {reason}));
    peer.close();
}

void Relay::greet(Peer& peer, const ChatLine& line) {
    if (line.verb != ChatVerb::Hello && line.verb != ChatVerb::Listen && line.verb != ChatVerb::Rooms)
        return refuse(peer, "greet first");
    const auto player = parseLoginId(line.fields[0]);
    const std::string& ticket = line.fields[1];
    const std::string& key = line.fields[2];
    if (key != connectKey_) return refuse(peer, "wrong connect key");
    if (!player || !live_.tickets.redeem(*player, ticket, clock_())) return refuse(peer, "invalid ticket");

    if (line.verb == ChatVerb::Hello) return enterChat(peer, *player);
    if (line.verb == ChatVerb::Rooms) return enterRooms(peer, *player);
    seats_[&peer] = {.player = *player, .use = Seat::Use::Listen};
    listeners_.add(*player, peer);
    peer.send(formatChatLine(ChatVerb::Welcome, {chatId(*player)}));
}

void Relay::enterChat(Peer& peer, PlayerId player) {
    if (Peer* const earlier = rooms_.peerOf(player)) {
        refuse(*earlier, "connected from elsewhere");
        disconnected(*earlier);
    }
    seats_[&peer] = {.player = player, .use = Seat::Use::Chat};
    live_.roster.setOnline(player, true);
    peer.send(formatChatLine(ChatVerb::Welcome, {chatId(player)}));
    rooms_.enter(player, peer);
}

void Relay::enterRooms(Peer& peer, PlayerId player) {
    if (const auto earlier = roomPeers_.find(player); earlier != roomPeers_.end()) {
        Peer& replaced = *earlier->second;
        refuse(replaced, "connected from elsewhere");
        disconnected(replaced);
    }
    seats_[&peer] = {.player = player, .use = Seat::Use::Rooms};
    roomPeers_[player] = &peer;
    peer.send(formatChatLine(ChatVerb::Welcome, {chatId(player)}));
}

void Relay::obey(Peer& peer, PlayerId player, const ChatLine& line) {
    switch (line.verb) {
        case ChatVerb::Whisper:
            if (const auto recipient = parseChatId(line.fields[0]))
                whisper(peer, player, *recipient, line.fields[1]);
            return;
        case ChatVerb::Join:
            if (!common::safeId(line.fields[0])) return refuse(peer, "invalid room name");
            return rooms_.join(player, line.fields[0]);
        case ChatVerb::Say: return say(player, line.fields[0]);
        default: return refuse(peer, "unexpected line");
    }
}

// A deal whose recipient waits for the finder that he was given would take his search from that finder.
void Relay::whisper(Peer& peer, PlayerId from, PlayerId to, std::string_view text) {
    if (const auto signal = readMatchSignal(text, {.id = chatId(from), .name = loginId(from)}, loginId(to))) {
        if (signal->proposesMatch() && live_.roster.blocks(to, from)) return;
        if (signal->kind == MatchSignal::Kind::Deal && !live_.matchmaker.mayDeal(from, to))
            return refuse(peer, "that player waits for another deal");
        if (rooms_.peerOf(to)) {
            live_.referee.observe(from, to, *signal, clock_());
            if (signal->kind == MatchSignal::Kind::DealAnswered) live_.matchmaker.answered(to, from);
        } else if (signal->kind == MatchSignal::Kind::Invitation) {
            missedInvitation_(from, to);
        }
    }
    rooms_.whisper(from, to, text);
}

void Relay::say(PlayerId player, std::string_view text) {
    if (const auto signal = readSaidSignal(text))
        live_.referee.observeSaid(player, rooms_.roomOf(player), *signal, clock_());
    rooms_.say(player, text);
}

}  // namespace server
