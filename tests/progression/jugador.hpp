// A player who stands at the main menu, with the credits out of the way.
#pragma once

#include <gmock/gmock.h>

#include "shell/app.hpp"
#include "support/player.hpp"

namespace progression {

using namespace std::chrono_literals;

inline support::Device yaBienvenido(support::Device device) {
    device.record = R"({"bienvenida": true})";
    return device;
}

struct Jugador : support::Player {
    explicit Jugador(support::Device device = {}) : Player(yaBienvenido(std::move(device))) { wait(7s); }

    shell::Registro& Game() const { return app().Game; }
    std::size_t objetos() const { return platform().display.objectCount(); }
};

}  // namespace progression
