#include "support/subscriber.hpp"

#include "shell/app.hpp"

namespace support {
namespace {

using namespace std::chrono_literals;

Device connectedTo(const server::LocalServer& server, Device device) {
    device.server = server.url();
    device.chat = server.chatAddress();
    if (!device.record) device.record = R"({"bienvenida":true,"checkedYoutube":true})";
    return device;
}

}  // namespace

Subscriber::Subscriber(const server::LocalServer& server, const std::string& name, Device device,
                       Account account)
    : Player(connectedTo(server, std::move(device))) {
    wait(7s);  // the credits
    press("modomultijugador.png");
    waitAndPress("Iniciar Sesión");
    waitFor("Crear cuenta");
    type(name);
    press("Contraseña");
    type("una clave larga");
    press(account == Account::New ? "Crear cuenta" : "Entrar");
    waitUntil([this] { return app().Game.idjugador.has_value(); });
    if (account == Account::New) waitAndPress("Listo!");
}

std::string Subscriber::id() const {
    return app().Game.idusuario.value_or("");
}

void Subscriber::befriend(Subscriber& other) {
    app().servermanager.solicitudAmistad(other.id(), {});
    wait(100ms);
    shell::ServerManager& theirs = other.app().servermanager;
    bool accepted = false;
    theirs.getMensajes([&](const auto& inbox) {
        for (const shell::MensajeBuzon& message : inbox.datos.value()) {
            if (message.desde != id() || message.tipo != shell::MensajeBuzon::Tipo::SolicitudDeAmistad)
                continue;
            theirs.updateAmigos(id(), message.id, [&](bool success) { accepted = success; });
        }
    });
    other.waitUntil([&] { return accepted; });
}

}  // namespace support
