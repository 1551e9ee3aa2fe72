/*
 * Signs a player in to a local server by touch. The device is given the server's addresses before
 * the Player base is built, and the constructor then walks from the main menu through the sign-in
 * form.
 */
#include "support/subscriber.hpp"

#include "pilot/errands.hpp"
#include "shell/app.hpp"

namespace support {
namespace {

using namespace std::chrono_literals;

Device connectedTo(const server::LocalServer& server, Device device) {
    device.server = server.url();
    device.chat = server.chatAddress();
    // A record chosen by the caller is kept, so only a device without one starts as a returning
    // player.
    if (!device.record) device.record = pilot::kReturningPlayer;
    return device;
}

}  // namespace

Subscriber::Subscriber(const server::LocalServer& server, const std::string& name, Device device,
                       Account account)
    : Player(connectedTo(server, std::move(device))) {
    wait(pilot::kCredits);
    press("modomultijugador.png");
    waitAndPress("Iniciar Sesión");
    waitFor("Crear cuenta");
    pilot::submitSignIn(pilot(), name, account == Account::New ? "Crear cuenta" : "Entrar");
    // The player id is empty until sign-in has gone through, so the closing button of a new
    // account is not looked for earlier.
    waitUntil([this] { return app().Game.idjugador.has_value(); });
    if (account == Account::New) waitAndPress("Listo!");
}

std::string Subscriber::id() const {
    return app().Game.idusuario.value_or("");
}

void Subscriber::befriend(Subscriber& other) {
    pilot::befriend(pilot(), other.pilot());
    wait(100ms);
}

}  // namespace support
