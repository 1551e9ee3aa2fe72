// Services that reach nobody: every attempt stays without an answer.
#pragma once

#include "platform/services/chat.hpp"
#include "platform/services/push.hpp"
#include "platform/services/social_login.hpp"

namespace platform {

// Every call is dropped, so not one ChatListener event follows: a caller that waits for onConnect
// or onError after connect waits for good.
class InertChat final : public Chat {
public:
    void listen(ChatListener) override {}
    void connect(const std::string&) override {}
    void disconnect() override {}
    // An empty id is what Chat reports for as long as no connection is confirmed, which here is
    // always.
    std::string id() const override { return {}; }
    void whisper(const std::string&, const std::string&) override {}
    void joinRoom(const std::string&) override {}
    void say(const std::string&) override {}
    // No text fits, so a caller that cuts its text to this length is left with an empty one.
    std::size_t maxText() const override { return 0; }
    void poll() override {}
    // Nothing is ever asked of a server, so a caller that waits for the chat to settle goes on at
    // once.
    bool busy() const override { return false; }
};

class InertPush final : public Push {
public:
    std::string token() const override { return {}; }
    void registerDevice() override {}
    void subscribe(const std::string&) override {}
    void listen(std::function<void(const PushPayload&)>) override {}
    void deliver(const PushPayload&) override {}
};

class InertSocialLogin final : public SocialLogin {
public:
    bool started() const override { return false; }
    void start(std::function<void(const SocialEvent&)>) override {}
    void login(const std::vector<std::string>&) override {}
    std::string accessToken() const override { return {}; }
    void request(const std::string&) override {}
};

}  // namespace platform
