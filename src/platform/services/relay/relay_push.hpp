// Push notifications, over the relay of the game's own server, for as long as a player is signed in.
#pragma once

#include <list>
#include <memory>

#include "platform/services/push.hpp"
#include "platform/services/relay/relay_link.hpp"

namespace platform {

class Account;
class Clock;
class Files;

class RelayPush final : public Push {
public:
    RelayPush(Account& account, const Settings& settings, Files& files, const Clock& clock)
        : account_(account), settings_(settings), files_(files), clock_(clock) {}

    std::string token() const override;
    void registerDevice() override;
    // This server addresses every notice to one player, so a topic adds nothing.
    void subscribe(const std::string&) override {}

    void listen(std::function<void(const PushPayload&)> listener) override {
        listeners_.push_back(std::move(listener));
    }
    void deliver(const PushPayload& payload) override;

    void poll() override;
    bool busy() const override { return link_ && link_->busy(); }

private:
    void followAccount();
    void connect();

    Account& account_;
    const Settings& settings_;
    Files& files_;
    const Clock& clock_;
    std::list<std::function<void(const PushPayload&)>> listeners_;
    std::string cookie_;  // whose notices are listened for
    std::shared_ptr<RelayLink> link_;
    Millis nextAttempt_{0};
};

}  // namespace platform
