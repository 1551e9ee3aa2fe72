// The social login, which tells the game who the player is.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shell/app.hpp"

namespace social {

struct DatosLogin {
    std::string idfacebook;
    std::optional<std::string> email;  // as the graph gave it
    std::string nombre;
    std::string token;  // never stored, sent or logged
};

// Lasts for the whole run.
class Facebook {
public:
    // Gets nothing after a failed or cancelled login.
    using AlLoguear = std::function<void(const std::optional<DatosLogin>&)>;

    Facebook(shell::App& app, platform::SocialLogin& servicio) : app_(app), servicio_(servicio) {}
    Facebook(const Facebook&) = delete;

    // Writes the player's identity into the record and calls back. Only the latest caller is called.
    void loguea(AlLoguear callback);

private:
    void pidePermisos();
    void escucha(const platform::SocialEvent& evento);
    void preguntaQuienEs();
    void leeRespuesta(std::string_view cuerpo);
    void identifica(const DatosLogin& datos);
    void subeAmigos();
    void avisa(const std::optional<DatosLogin>& datos) const;
    bool logueado() const;

    shell::App& app_;
    platform::SocialLogin& servicio_;
    AlLoguear pendiente_;
    std::string token_;
    std::string amigos_;  // waits here if it comes before the player's own id
};

}  // namespace social
