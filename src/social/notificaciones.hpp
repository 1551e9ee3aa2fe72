// What reaches the player on any screen: banners, one at a time, and chat bubbles, at once.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "shell/app.hpp"

namespace social {

using namespace shell::vocabulario;

struct Notificacion {
    enum class Tipo { Ninguno = 0, Invitacion = 1, Burbuja = 6, Sistema = 7 };

    Tipo tipo = Tipo::Ninguno;
    std::string titulo;  // in a bubble, "//" is the line break that the chat could not carry

    // Banners.
    std::string texto;
    std::string nombre;
    std::string usuario;  // "0" is the game itself

    // Invitations. The answer is the bet for "Entrar", and nothing for "Ahora No".
    std::function<void(std::optional<std::int64_t> apuesta)> callback;
    std::int64_t apuesta = 0;

    // Bubbles.
    std::optional<Gesto> im;
    bool propio = false;
};

// Lasts for the whole run.
class Notificaciones {
public:
    struct Aviso {
        // Where the banner is drawn when its turn comes. It may be moved into a screen's own group; removing
        // it withdraws the banner, whether on show or still waiting. A bubble's stays empty, and goes with
        // it.
        Group grupo;
        // Ends an invitation that is on show without answering it, and does nothing otherwise.
        Callback descarta;
    };

    explicit Notificaciones(App& app) : app_(app) {}
    Notificaciones(const Notificaciones&) = delete;

    Aviso nuevo(Notificacion notificacion);

private:
    struct Entrada {
        Notificacion notificacion;
        Group grupo;
    };

    void NEXT();
    void despliega(const Entrada& entrada);
    void ponRespuestas(const Group& cartel, const Notificacion& invitacion);
    void termina(const Group& cartel);
    void ponBurbuja(const Notificacion& burbuja, const Group& vacio);

    App& app_;
    std::deque<Entrada> enEspera_;
    Group desplegada_;  // the banner on show
    int burbujas_ = 0;
};

}  // namespace social
