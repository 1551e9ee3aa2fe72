// The on-screen keyboard: 26 keys, each of which shows what came of it once it is used.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "shell/app.hpp"

namespace solo {

using namespace shell::vocabulario;

struct AspectoDeTeclado {
    double altura = 110;  // of the top row, over the screen's foot
    bool salta = true;    // the keys pop under the finger
};

// Its keys call back into it, so it belongs to the screen that owns `padre`.
class Teclado {
public:
    using AlPulsar = std::function<void(char32_t tecla)>;

    // `alPulsar` hears the release of every key that has not been marked.
    Teclado(App& app, const Group& padre, AspectoDeTeclado aspecto, AlPulsar alPulsar);
    Teclado(const Teclado&) = delete;

    const Group& grupo() const { return grupo_; }
    // The y of the top row's upper edge.
    double cima() const { return teclas_.at(U'Q').bounds().top; }
    // Q to P: the floor that a falling head lands on.
    std::vector<Node> filaSuperior() const;

    // The pop that a finger would give, for a key pressed on the player's behalf.
    void toca(char32_t tecla) const;
    // Uses the key up: green with its letter after a hit, dark and blank after a miss.
    void marca(char32_t tecla, bool acierto);
    // From now on no key answers.
    void apaga() { apagado_ = true; }

private:
    void ponTecla(char32_t tecla, Vec at);
    bool responde(char32_t tecla) const { return !apagado_ && libres_.find(tecla) != std::u32string::npos; }

    App& app_;
    Group grupo_;
    AspectoDeTeclado aspecto_;
    AlPulsar alPulsar_;
    std::map<char32_t, Button> teclas_;
    std::u32string libres_;
    bool apagado_ = false;
};

}  // namespace solo
