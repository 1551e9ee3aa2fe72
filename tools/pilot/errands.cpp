/*
 * Carries out small jobs through a Pilot, such as signing up, making friends, finding the answer
 * and pressing a key. Signing up goes through the screen as a player would, while befriend() and
 * soloAnswer() reach into the game's own state. A button that never shows or a friendship that
 * fails throws, whereas a key that is not found only makes pressKey() return false.
 */
#include "pilot/errands.hpp"

#include <algorithm>
#include <stdexcept>

#include "app/juego.hpp"
#include "common/paquete.hpp"
#include "common/reglas.hpp"
#include "common/text.hpp"
#include "shell/app.hpp"
#include "solo/adivinanza.hpp"

namespace pilot {

using namespace std::chrono_literals;

void awaitAndPress(Pilot& pilot, const std::string& name) {
    for (platform::Millis waited{0}; !pilot.find(name); waited += kFrame) {
        // The limit is counted in frames of the pilot's time, not in real time.
        if (waited > 30s) throw std::runtime_error("The game never showed " + name);
        pilot.wait(kFrame);
    }
    pilot.wait(1s);
    pilot.press(name);
}

// The name is typed without pressing a field first, so its field must already be taking the text.
// One password serves every name, so an account created through this call can be entered again
// through it.
void submitSignIn(Pilot& pilot, const std::string& name, const std::string& button) {
    pilot.type(name);
    pilot.press("Contraseña");
    pilot.type("una clave larga");
    pilot.press(button);
}

void signUp(Pilot& pilot, const std::string& name) {
    awaitAndPress(pilot, "modomultijugador.png");
    awaitAndPress(pilot, "Iniciar Sesión");
    pilot.wait(1s);
    submitSignIn(pilot, name, "Crear cuenta");
    awaitAndPress(pilot, "Listo!");
}

// Both games must be signed in already, since each needs the other's user id. The request has to
// be sent, and given its frame, before the other inbox is read.
void befriend(Pilot& asking, Pilot& accepting) {
    shell::App& one = asking.juego().app();
    shell::App& other = accepting.juego().app();
    const std::string id = one.Game.idusuario.value();
    one.servermanager.solicitudAmistad(other.Game.idusuario.value(), {});
    asking.wait(kFrame);

    // Stays false if the inbox holds no friend request from `id`, or if the confirmation has not
    // come by the end of the wait below.
    bool accepted = false;
    other.servermanager.getMensajes([&](const auto& inbox) {
        for (const shell::MensajeBuzon& message : inbox.datos.value()) {
            if (message.desde != id || message.tipo != shell::MensajeBuzon::Tipo::SolicitudDeAmistad)
                continue;
            other.servermanager.updateAmigos(id, message.id, [&](bool success) { accepted = success; });
        }
    });
    accepting.wait(kFrame);
    if (!accepted) throw std::runtime_error("The friend request was not accepted");
}

std::string soloAnswer(const Pilot& pilot) {
    const shell::App& app = pilot.juego().app();
    const std::vector<common::EntradaPalabra>& list = app.palabras.lista(app.MASTER.idjuego);
    // The clue on show leads to the entry, and if two entries share a clue the first is taken.
    // With no match the answer is empty, and uncovers() is then false for every key.
    const auto entry =
        std::ranges::find(list, app.MASTER.pista.value_or(""), &common::EntradaPalabra::definicion);
    return entry == list.end() ? "" : common::upper(entry->respuesta);
}

void overhearDeals(Pilot& pilot, std::function<void(const std::string&)> listener) {
    pilot.platform().chat->listen({.onWhisper = [listener = std::move(listener)](const auto& message) {
        const common::Paquete packet = common::recibepaquete(message.text);
        if (packet.tiene(common::campo::kPalabra)) listener(packet.texto(common::campo::kPalabra));
    }});
}

// Compares keys, not letters: teclaDe is applied to each decoded character of the answer before it
// is matched.
bool uncovers(char key, const std::string& answer) {
    return std::ranges::count(common::decode(answer), static_cast<char32_t>(key), solo::teclaDe) > 0;
}

// The tiles show letters too, above the keyboard.
bool pressKey(Pilot& pilot, char key) {
    // On a display 640 high the limit is 515, and a letter centred above that line is passed over
    // as a tile.
    const double keyboardTop = pilot.platform().display.size().h - 125;
    for (const platform::VisibleNode& node : pilot.scene()) {
        if (node.text != std::string(1, key) || node.bounds.centre().y < keyboardTop) continue;
        pilot.tap(node.bounds.centre());
        return true;
    }
    return false;
}

}  // namespace pilot
