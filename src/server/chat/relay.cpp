/*
 * Decides what each line from a connection does. A stranger's line must be a greeting, which gives
 * the connection a seat for chat, listening or rooms. Later lines are charged to the player's
 * allowance and then handled by the seat's use: chat lines may pass the matchmaker and the referee
 * on their way to the chat rooms, and room calls go to the room service. Lines dropped from a full
 * queue are only noted at first, and settled once the line in hand is done.
 */
#include "server/chat/relay.hpp"

#include <utility>

#include "common/text.hpp"

namespace server {

using common::ChatLine;
using common::ChatVerb;
using common::formatChatLine;

Relay::Relay(Live& live, std::string connectKey, common::RoomKeys roomKeys, Clock clock,
             MissedInvitation missedInvitation, const Limits& limits)
    : live_(live),
      connectKey_(std::move(connectKey)),
      clock_(std::move(clock)),
      missedInvitation_(std::move(missedInvitation)),
      gameRooms_(std::move(roomKeys)),
      allowances_({limits.lines, limits.bytes}) {}

void Relay::receive(Peer& peer, std::string_view text) {
    take(peer, text);
    // Spills are noted while a line is still going out to its readers, so the refusal of its
    // sender waits until that is over.
    settleSpills(&peer);
}

void Relay::take(Peer& peer, std::string_view text) {
    if (!common::plainChatLine(text)) return refuse(peer, "not plain text");
    const auto line = common::parseChatLine(text);
    if (!line) return refuse(peer, "malformed line");

    const auto seat = seats_.find(&peer);
    if (seat == seats_.end()) return greet(peer, *line);
    // Whoever floods is cut off here, before his lines can bury a reader.
    if (!affords(seat->second, *line, text.size())) return refuse(peer, "too many lines");
    if (line->verb == ChatVerb::Ping) return peer.send(formatChatLine(ChatVerb::Pong));
    switch (seat->second.use) {
        case Seat::Use::Listen: return refuse(peer, "this connection only listens");
        case Seat::Use::Rooms: {
            if (line->verb != ChatVerb::RoomCall) return refuse(peer, "this connection is for rooms");
            // The call itself was charged as one line above, and this adds what it sent to others.
            // That news is already out, so a refusal here ends the connection without taking it
            // back.
            const PlayerId caller = seat->second.player;
            // What the room's subscribers hear is the caller's to pay, once it is known.
            const auto [lines, bytes] = gameRooms_.receive(peer, caller, *line);
            if (!charge(caller, lines, bytes)) refuse(peer, "too many lines");
            return;
        }
        case Seat::Use::Chat: return obey(peer, seat->second.player, *line);
    }
}

void Relay::heartbeat(Peer& peer) {
    const auto seat = seats_.find(&peer);
    if (seat == seats_.end()) return;
    // In a crowd this is how a chat client learns of a changed count. A connection for rooms gets
    // nothing from a heartbeat.
    if (seat->second.use == Seat::Use::Chat) rooms_.refreshCount(seat->second.player);
    if (seat->second.use == Seat::Use::Listen) listeners_.beat(seat->second.player, peer);
}

void Relay::disconnected(Peer& peer) {
    leave(peer);
    settleSpills(nullptr);
}

void Relay::leave(Peer& peer) {
    // Taking the seat out first makes a second call do nothing. A replaced connection leaves when
    // its successor greets, and its later disconnected() must not put the player offline again.
    const auto seat = seats_.extract(&peer);
    if (!seat) return;
    const auto [player, use] = seat.mapped();
    if (use == Seat::Use::Listen) {
        listeners_.remove(player, peer);
        // A game that hears nothing more can play no earliest-generation match.
        if (!listeners_.listens(player)) {
            tellDeparture(player, live_.early.depart(player),
                          [this](PlayerId other, const std::string& payload) { push(other, payload); });
        }
        return;
    }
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

// The sender whose share was full is refused, if it is his line that filled it. The reader has lost lines for
// another's sake, which excuses his silence in a match.
void Relay::settleSpills(Peer* writer) {
    if (spills_.empty()) return;
    const auto author = writer ? seats_.find(writer) : seats_.end();
    bool writerSpilled = false;
    // The list is emptied before the loop, so a spill noted meanwhile is kept for the next
    // settling. The reader serves only as a key here, since his seat may have gone by now.
    for (const auto& [reader, cause] : std::exchange(spills_, {})) {
        if (author != seats_.end() && author->second.player == cause) writerSpilled = true;
        const auto seat = seats_.find(reader);
        if (seat != seats_.end() && seat->second.player != cause)
            live_.referee.serverFault(seat->second.player, clock_());
    }
    if (writerSpilled) refuse(*writer, "too many lines for one reader");
}

// A line to a room costs its sender as much for each of those who hear it.
bool Relay::affords(const Seat& seat, const ChatLine& line, std::size_t bytes) {
    // A Say of 99 bytes in a room of 10 costs 10 lines and 1000 bytes, as each hearer counts for
    // one byte more than the text. Lines other than Say and Join on a chat connection count one
    // hearer.
    std::size_t hearers = 1;
    if (seat.use == Seat::Use::Chat && line.verb == ChatVerb::Say) hearers = rooms_.hearers(seat.player);
    if (seat.use == Seat::Use::Chat && line.verb == ChatVerb::Join)
        hearers = rooms_.hearersOfJoin(seat.player, line.fields[0]);
    return charge(seat.player, hearers, hearers * (bytes + 1));
}

// The allowance belongs to the player, so all his connections draw on the same one. It refills by
// the steady clock and not by clock_, which the server is given.
bool Relay::charge(PlayerId player, std::size_t lines, std::size_t bytes) {
    return allowances_.spend(player, {static_cast<double>(lines), static_cast<double>(bytes)},
                             std::chrono::steady_clock::now());
}

void Relay::greet(Peer& peer, const ChatLine& line) {
    if (line.verb != ChatVerb::Hello && line.verb != ChatVerb::Listen && line.verb != ChatVerb::Rooms)
        return refuse(peer, "greet first");
    const auto player = parseLoginId(line.fields[0]);
    const std::string& ticket = line.fields[1];
    const std::string& key = line.fields[2];
    // The ticket is redeemed last, so a wrong connect key or an unreadable login id does not reach
    // it.
    if (key != connectKey_) return refuse(peer, "wrong connect key");
    if (!player || !live_.tickets.redeem(*player, ticket, clock_())) return refuse(peer, "invalid ticket");

    if (line.verb == ChatVerb::Hello) return enterChat(peer, *player);
    if (line.verb == ChatVerb::Rooms) return enterRooms(peer, *player);
    // An older listening connection is closed by add() but keeps its seat until its own
    // disconnected().
    seats_[&peer] = {.player = *player, .use = Seat::Use::Listen};
    listeners_.add(*player, peer);
    peer.send(formatChatLine(ChatVerb::Welcome, {chatId(*player)}));
}

void Relay::enterChat(Peer& peer, PlayerId player) {
    if (Peer* const earlier = rooms_.peerOf(player)) {
        refuse(*earlier, "connected from elsewhere");
        // The earlier connection must leave before the new one is seated: leave() puts the player
        // offline and takes him out of the rooms, which would otherwise undo the new entry.
        leave(*earlier);
    }
    seats_[&peer] = {.player = player, .use = Seat::Use::Chat};
    live_.roster.setOnline(player, true);
    // Welcome goes first because enter() already sends the client list.
    peer.send(formatChatLine(ChatVerb::Welcome, {chatId(player)}));
    rooms_.enter(player, peer);
}

void Relay::enterRooms(Peer& peer, PlayerId player) {
    if (const auto earlier = roomPeers_.find(player); earlier != roomPeers_.end()) {
        // The peer is taken out of the map entry first, since leave() erases that entry. The new
        // connection is entered only afterwards, for the same reason.
        Peer& replaced = *earlier->second;
        refuse(replaced, "connected from elsewhere");
        leave(replaced);
    }
    seats_[&peer] = {.player = player, .use = Seat::Use::Rooms};
    roomPeers_[player] = &peer;
    peer.send(formatChatLine(ChatVerb::Welcome, {chatId(player)}));
}

void Relay::obey(Peer& peer, PlayerId player, const ChatLine& line) {
    switch (line.verb) {
        case ChatVerb::Whisper:
            // A whisper to an id that cannot be read is dropped without an answer, while a bad
            // room name costs the connection.
            if (const auto recipient = parseChatId(line.fields[0]))
                whisper(peer, player, *recipient, line.fields[1]);
            return;
        case ChatVerb::Join:
            if (!common::safeId(line.fields[0])) return refuse(peer, "invalid room name");
            return rooms_.join(player, line.fields[0]);
        case ChatVerb::Say: return say(peer, player, line.fields[0]);
        default: return refuse(peer, "unexpected line");
    }
}

// A deal whose recipient waits for the finder that he was given would take his search from that finder.
void Relay::whisper(Peer& peer, PlayerId from, PlayerId to, std::string_view text) {
    const auto reading = readMatchSignal(text, {.id = chatId(from), .name = loginId(from)}, loginId(to));
    if (reading.uncovered) return refuse(peer, "that line means two things");
    if (const auto& signal = reading.signal) {
        // The sender of a blocked proposal gets no answer. Text that carries no signal skips these
        // checks.
        if (signal->proposesMatch() && live_.roster.blocks(to, from)) return;
        if (signal->kind == MatchSignal::Kind::Deal && !live_.matchmaker.mayDeal(from, to))
            return refuse(peer, "that player waits for another deal");
        // The referee and the matchmaker hear of a signal only if its recipient is connected to
        // get it. Otherwise an invitation is reported as missed, and the whisper below reaches
        // nobody.
        if (rooms_.peerOf(to)) {
            live_.referee.observe(from, to, *signal, clock_());
            // The answer comes from the one who was dealt to, so the players change places to
            // stand in the order that mayDeal() takes.
            if (signal->kind == MatchSignal::Kind::DealAnswered) live_.matchmaker.answered(to, from);
        } else if (signal->kind == MatchSignal::Kind::Invitation) {
            missedInvitation_(from, to);
        }
    }
    rooms_.whisper(from, to, text);
}

// Every game in the room reads the line, and a current generation's game would take it as a whisper.
void Relay::say(Peer& peer, PlayerId player, std::string_view text) {
    const auto reading = readSaidSignal(text);
    if (reading.uncovered) return refuse(peer, "that line is for one player");
    if (const auto& signal = reading.signal)
        live_.referee.observeSaid(player, rooms_.roomOf(player), *signal, clock_());
    rooms_.say(player, text);
}

}  // namespace server
