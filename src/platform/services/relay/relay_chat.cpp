/*
 * Requests go out through a RelayLink, and poll turns the lines that come back into listener
 * events. Events that the client's own calls cause are queued in pending_ and raised at the start
 * of the next poll, never inside the call. An id_ stands for a confirmed connection: a welcome
 * fills it, and it is emptied wherever link_ is dropped.
 */
#include "platform/services/relay/relay_chat.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "common/text.hpp"

namespace platform {
namespace {

using common::ChatLine;
using common::ChatVerb;
using common::formatChatLine;

constexpr std::size_t kLongestChatId = 20;

ChatPeer senderOf(const ChatLine& line) {
    return {.id = line.fields[1], .name = line.fields[0]};
}

// The text is the last field for both verbs; only Said has a room, in front of it.
ChatMessage messageOf(const ChatLine& line) {
    return {.from = senderOf(line),
            .text = line.fields.back(),
            .room = line.verb == ChatVerb::Said ? line.fields[2] : ""};
}

std::vector<ChatPeer> clientsOf(const ChatLine& line) {
    std::vector<ChatPeer> clients;
    // The entries read "name:id", so "ann:7,bob:9" gives two clients. An entry that does not split
    // into exactly two parts is left out.
    for (const std::string& entry : common::split(line.fields[1], ',')) {
        const std::vector<std::string> parts = common::split(entry, ':');
        if (parts.size() == 2) clients.push_back({.id = parts[1], .name = parts[0]});
    }
    return clients;
}

int totalOf(const ChatLine& line) {
    const std::int64_t total = common::parseInteger(line.fields[0]).value_or(0);
    // Clamped before the cast: -3 becomes 0, and a total too large for an int becomes the largest
    // int.
    return static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
}

}  // namespace

template <class Event, class... Args>
void RelayChat::raise(Event ChatListener::*event, const Args&... args) {
    // A list keeps its iterators valid when a listener adds another during the loop; the new one
    // then hears this event too.
    for (const ChatListener& listener : listeners_) {
        if (listener.*event) (listener.*event)(args...);
    }
}

void RelayChat::connect(const std::string& name) {
    if (link_) return;
    if (!common::safeId(name)) return refuse("invalid login name");
    link_ = std::make_shared<RelayLink>(settings_, RelayLink::Greeting{ChatVerb::Hello, name});
    // The weak pointer lets a ticket that arrives after a disconnect, or after a newer connect, go
    // unused instead of opening a link nobody wants.
    web_.send(RelayLink::ticketRequest(settings_), [wanted = std::weak_ptr(link_)](const WebEvent& reply) {
        if (const auto link = wanted.lock()) link->open(reply);
    });
}

void RelayChat::disconnect() {
    // Lines that arrive in this poll are dropped.
    if (link_) link_->poll();  // lets the last lines out
    link_.reset();
    // An attempt that was never confirmed ends without an event.
    if (!std::exchange(id_, {}).empty()) pending_.push_back([this] { raise(&ChatListener::onClosed); });
}

void RelayChat::whisper(const std::string& to, const std::string& text) {
    if (!common::safeId(to)) return refuse("invalid recipient");
    if (text.empty()) return refuse("empty message");
    send(formatChatLine(ChatVerb::Whisper, {to, text}));
}

void RelayChat::joinRoom(const std::string& room) {
    if (!common::safeId(room)) return refuse("invalid room name");
    send(formatChatLine(ChatVerb::Join, {room}));
}

void RelayChat::say(const std::string& text) {
    if (text.empty()) return refuse("empty message");
    send(formatChatLine(ChatVerb::Say, {text}));
}

std::size_t RelayChat::maxText() const {
    // Measured on an empty whisper with room left for the recipient's id, since a whisper carries
    // both.
    return common::kMaxChatLineBytes - formatChatLine(ChatVerb::Whisper, {"", ""}).size() - kLongestChatId;
}

void RelayChat::poll() {
    // The queue is emptied first, so an event that a listener causes here waits for the next poll.
    for (const Callback& event : std::exchange(pending_, {})) event();

    // The copy also keeps the link alive while its ending is being reported.
    const auto link = link_;  // a listener may disconnect
    if (!link) return;
    for (const ChatLine& line : link->poll()) {
        if (link == link_) receive(line);
    }
    if (link == link_ && link->ending()) linkEnded(*link->ending());
}

void RelayChat::send(const std::string& line) {
    if (id_.empty()) return refuse("not connected");
    if (line.size() > common::kMaxChatLineBytes) return refuse("message too long");
    // An id implies a link, so link_ is set here.
    link_->send(line);
}

void RelayChat::receive(const ChatLine& line) {
    switch (line.verb) {
        // The id is stored first, so that a listener can join a room or speak from within
        // onConnect.
        case ChatVerb::Welcome: id_ = line.fields[0]; return raise(&ChatListener::onConnect);
        case ChatVerb::Whispered: return raise(&ChatListener::onWhisper, messageOf(line));
        case ChatVerb::Said: return raise(&ChatListener::onMessage, messageOf(line));
        case ChatVerb::Joined: return raise(&ChatListener::onJoined, senderOf(line), line.fields[2]);
        case ChatVerb::Left: return raise(&ChatListener::onLeft, senderOf(line), line.fields[2]);
        case ChatVerb::Clients: return raise(&ChatListener::onClientList, clientsOf(line), totalOf(line));
        default: return;
    }
}

void RelayChat::linkEnded(const std::string& reason) {
    link_.reset();
    // Without an id the server never confirmed, so this is a failed attempt; otherwise the reason
    // is dropped and onClosed is raised. Both fields are cleared by then, so a listener may
    // connect again at once.
    if (std::exchange(id_, {}).empty()) return raise(&ChatListener::onError, reason);
    raise(&ChatListener::onClosed);
}

void RelayChat::refuse(std::string reason) {
    pending_.push_back([this, reason = std::move(reason)] { raise(&ChatListener::onError, reason); });
}

}  // namespace platform
