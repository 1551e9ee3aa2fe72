// The client of the chat server, which relays the players' messages.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/chat_line.hpp"

namespace platform {

using common::ChatPeer;

struct ChatMessage {
    ChatPeer from;
    std::string text;  // a line feed in it arrives as "//"
    std::string room;  // empty for a whisper
};

// Whichever of these are set are called on the game's thread.
struct ChatListener {
    std::function<void()> onConnect;
    std::function<void()> onClosed;
    std::function<void(const std::string& error)> onError;
    std::function<void(const ChatMessage&)> onWhisper;
    std::function<void(const ChatMessage&)> onMessage;
    // `total` counts everybody in the room, even when `clients` names only some of them.
    std::function<void(const std::vector<ChatPeer>& clients, int total)> onClientList;
    std::function<void(const ChatPeer&, const std::string& room)> onJoined;
    std::function<void(const ChatPeer&, const std::string& room)> onLeft;
};

class Chat {
public:
    virtual ~Chat() = default;

    // The listener stays for the rest of the run.
    virtual void listen(ChatListener listener) = 0;

    // Does nothing while a connection stands or is being made.
    virtual void connect(const std::string& name) = 0;
    virtual void disconnect() = 0;
    // The own chat id; empty until the server has confirmed a connection.
    virtual std::string id() const = 0;

    // A text that cannot be sent ends in `onError`. One of `maxText` bytes on the wire always fits.
    virtual void whisper(const std::string& to, const std::string& text) = 0;
    virtual void joinRoom(const std::string& room) = 0;
    virtual void say(const std::string& text) = 0;
    virtual std::size_t maxText() const = 0;

    // Reads and writes the socket and delivers the events.
    virtual void poll() = 0;
    // Whether the server has yet to act on something that this client has asked of it.
    virtual bool busy() const = 0;
};

}  // namespace platform
