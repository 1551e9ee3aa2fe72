// Challenging a friend, and being challenged: the invitation carries the whole deal.
#pragma once

#include <map>

#include "online/escenas.hpp"
#include "online/sesion.hpp"
#include "social/notificaciones.hpp"

namespace online {

class Invitaciones {
public:
    Invitaciones(App& app, social::Notificaciones& notificaciones, const Sesion& sesion, Escenas& escenas,
                 Ocurre ocurre)
        : app_(app),
          notificaciones_(notificaciones),
          sesion_(sesion),
          escenas_(escenas),
          ocurre_(std::move(ocurre)) {}

    // The inviter's side.
    void JuegaConAmigo(const shell::FilaAmigo& amigo);
    void nopuedojugarahora(const platform::ChatPeer& remitente);

    // The friend's side.
    // The banner of an invitation, and the word to the inviter's chat id `remitente` that it has come.
    void muestra(const Reparto& invitacion, const std::string& remitente);
    // Takes away the banner or the box of this inviter's invitation.
    void quita(const std::string& de);
    // Asks a player in the middle of a match whether he would rather leave it for this one.
    void reconfirma(const Reparto& invitacion);

private:
    void RespondeInvitacion(const Reparto& invitacion, bool acepta);
    void rechaza(const Reparto& invitacion);

    App& app_;
    social::Notificaciones& notificaciones_;
    const Sesion& sesion_;
    Escenas& escenas_;
    const Ocurre ocurre_;
    // By inviter: what asks the player about his last invitation, the banner or the box that follows it.
    std::map<std::string, Group> alerta_;
};

}  // namespace online
