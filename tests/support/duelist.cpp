/*
 * Drives one player of the online mode, and compares what the game believes with what the server
 * keeps. The chat listener set by the constructor fills received_ with the whispers of others, and
 * received() filters that list. Keys go through the pilot's helpers, with a short wait after each
 * one that was pressed.
 */
#include "support/duelist.hpp"

#include <algorithm>

#include "pilot/errands.hpp"
#include "shell/app.hpp"

namespace support {

using namespace std::chrono_literals;

Duelist::Duelist(const server::LocalServer& server, const std::string& name, Device device)
    : Subscriber(server, name, std::move(device)) {
    platform().chat->listen({.onWhisper = [this](const platform::ChatMessage& message) {
        // Whispers under this player's own name are left out, so the list holds only what others
        // sent.
        if (message.from.name != id()) received_.push_back(message.text);
    }});
}

void Duelist::enterLobby() {
    waitAndPress("modomultijugador.png");
    waitUntil([this] { return !chatId().empty(); });
    wait(1s);
}

void Duelist::connectByHand() {
    platform().chat->connect(id());
    waitUntil([this] { return !chatId().empty(); });
}

std::string Duelist::chatId() const {
    return platform().chat->id();
}

void Duelist::whisper(const Duelist& to, const std::string& text) {
    platform().chat->whisper(to.chatId(), text);
    wait(200ms);
}

std::vector<std::string> Duelist::received(const std::string& part) const {
    std::vector<std::string> texts;
    std::ranges::copy_if(received_, std::back_inserter(texts),
                         [&](const std::string& text) { return text.find(part) != text.npos; });
    return texts;
}

Standing Duelist::standing() const {
    const shell::Registro& game = app().Game;
    return {game.coronas, game.ganados, game.perdidos};
}

Standing Duelist::standingAtTheServer() {
    // Shared with the callback, so a reply that comes after the wait has given up still has
    // somewhere to write.
    const auto row = std::make_shared<std::optional<shell::FilaJugador>>();
    app().servermanager.onlineAmigos([row](const auto& reply) { *row = reply.datos.value().midata; });
    waitUntil([row] { return row->has_value(); });
    return {row->value().coronas.value(), row->value().ganados.value(), row->value().perdidos.value()};
}

bool Duelist::pressKey(char key) {
    // A key that could not be pressed costs no time, and tells miss() to try another.
    if (!pilot::pressKey(pilot(), key)) return false;
    wait(100ms);
    return true;
}

void Duelist::solve(const std::string& word) {
    for (char key = 'A'; key <= 'Z'; ++key) {
        if (pilot::uncovers(key, word)) pressKey(key);
    }
}

void Duelist::miss(const std::string& word) {
    // Goes from Z down and stops at the first wrong key that can be pressed, so repeated calls use
    // up different keys.
    for (char key = 'Z'; key >= 'A'; --key) {
        if (!pilot::uncovers(key, word) && pressKey(key)) return;
    }
    ADD_FAILURE() << "no wrong key is left";
}

}  // namespace support
