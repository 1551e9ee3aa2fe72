// The chat, over the relay of the game's own server.
#pragma once

#include <list>
#include <memory>

#include "platform/services/chat.hpp"
#include "platform/services/relay/relay_link.hpp"

namespace platform {

// A connection that cannot be made ends in onError; one that stood ends in onClosed.
class RelayChat final : public Chat {
public:
    RelayChat(WebClient& web, const Settings& settings) : web_(web), settings_(settings) {}

    void listen(ChatListener listener) override { listeners_.push_back(std::move(listener)); }

    void connect(const std::string& name) override;
    void disconnect() override;
    std::string id() const override { return id_; }

    void whisper(const std::string& to, const std::string& text) override;
    void joinRoom(const std::string& room) override;
    void say(const std::string& text) override;
    std::size_t maxText() const override;

    void poll() override;
    bool busy() const override { return !pending_.empty() || (link_ && link_->busy()); }

private:
    void send(const std::string& line);
    void receive(const common::ChatLine& line);
    void linkEnded(const std::string& reason);
    void refuse(std::string reason);

    template <class Event, class... Args>
    void raise(Event ChatListener::*event, const Args&... args);

    WebClient& web_;
    const Settings& settings_;
    std::list<ChatListener> listeners_;  // a listener may add another
    std::shared_ptr<RelayLink> link_;
    std::string id_;
    std::vector<Callback> pending_;  // events that wait for the next poll
};

}  // namespace platform
