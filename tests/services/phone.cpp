#include "services/phone.hpp"

#include <algorithm>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "platform/services/reply_field.hpp"

namespace services {

using namespace std::chrono_literals;
using namespace platform;

Settings settingsFor(const server::LocalServer& server) {
    Settings settings = Settings::load();
    settings.useServer(server.url());
    settings.useChat(server.chatAddress());
    return settings;
}

Phone::Phone(Settings initial) : settings(std::move(initial)) {
    restart();
}

void Phone::restart() {
    platform_.emplace(PlatformOptions{.settings = settings, .dataDir = data.path()});
    events_.clear();
    listenToSocial();
    listenToChat();
    platform_->push->listen([this](const PushPayload&) { events_.push_back("push"); });
    platform_->advance(1ms);
    settle();
}

void Phone::listenToSocial() {
    platform_->social->start([this](const SocialEvent& event) {
        if (event.kind == SocialEvent::Kind::LoggedIn) events_.push_back("logged in");
        if (event.kind == SocialEvent::Kind::LoginCancelled) events_.push_back("cancelled");
        if (event.kind == SocialEvent::Kind::Reply)
            events_.push_back(event.error ? "graph error" : event.body);
    });
}

void Phone::listenToChat() {
    const auto note = [this](std::string event) { events_.push_back(std::move(event)); };
    platform_->chat->listen({
        .onConnect = [=] { note("connected"); },
        .onClosed = [=] { note("closed"); },
        .onError = [=](const std::string& error) { note("error: " + error); },
        .onWhisper =
            [=](const ChatMessage& message) { note(message.from.name + " whispers " + message.text); },
        .onMessage = [=](const ChatMessage& message) { note(message.from.name + " says " + message.text); },
        .onClientList =
            [=](const auto& clients, int total) {
                note(std::to_string(clients.size()) + " of " + std::to_string(total));
            },
        .onJoined = [=](const ChatPeer& peer,
                        const std::string& room) { note(peer.name + " joins " + room); },
        .onLeft = [=](const ChatPeer& peer, const std::string& room) { note(peer.name + " leaves " + room); },
    });
}

void Phone::pollUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    for (platform_->poll(); !condition(); platform_->poll()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "It never happened";
        std::this_thread::sleep_for(200us);
    }
}

void Phone::settle() {
    pollUntil([this] { return !platform_->busy(); });
}

bool Phone::shows(const std::string& text) {
    return std::ranges::count(platform_->display.visibleNodes(), text, &VisibleNode::text) > 0;
}

void Phone::press(const std::string& text) {
    const auto nodes = platform_->display.visibleNodes();
    const auto node = std::ranges::find(nodes, text, &VisibleNode::text);
    ASSERT_NE(node, nodes.end()) << "There is no " << text;
    for (const auto phase : {TouchPhase::Began, TouchPhase::Ended})
        platform_->display.touch(phase, node->bounds.centre());
}

void Phone::fillSheet(const std::string& name, const std::string& password, const std::string& button) {
    press("Nombre");
    platform_->system.type({.text = name});
    press("Contraseña");
    platform_->system.type({.text = password});
    press(button);
}

std::string Phone::signUp(const std::string& name) {
    platform_->social->login({});
    fillSheet(name, kPassword, "Crear cuenta");
    settle();
    platform_->social->request("me");
    return replyField({.status = 200, .body = events().back()}, "id").value();
}

std::string Phone::signUpAndConnect(const std::string& name) {
    const std::string id = signUp(name);
    platform_->chat->connect(id);
    EXPECT_EQ(events().front(), "connected");
    return id;
}

void Phone::call(const std::string& script) {
    platform_->web->send({.method = Method::Post, .url = settings.serverUrl + "/vuzezezuruza/php/" + script},
                         [this](const WebEvent& reply) { events_.push_back(std::to_string(reply.status)); });
}

std::vector<std::string> Phone::events() {
    settle();
    return std::exchange(events_, {});
}

void Phone::awaitEvent(const std::string& event) {
    pollUntil([&] { return std::ranges::count(events_, event) > 0; });
    events_.clear();
}

}  // namespace services
