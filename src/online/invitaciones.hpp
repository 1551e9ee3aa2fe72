// Challenging a friend, and being challenged: the invitation carries the whole deal.
#pragma once

#include <map>

#include "online/acuerdo.hpp"
#include "online/busqueda.hpp"
#include "social/notificaciones.hpp"

namespace online {

class Invitaciones {
public:
    Invitaciones(App& app, social::Notificaciones& notificaciones, Sesion& sesion, Fases& fases,
                 Busqueda& busqueda, Acuerdo& acuerdo)
        : app_(app),
          notificaciones_(notificaciones),
          sesion_(sesion),
          fases_(fases),
          busqueda_(busqueda),
          acuerdo_(acuerdo) {}

    // The inviter's side.
    void JuegaConAmigo(const shell::FilaAmigo& amigo);
    void NotificaCancelacion() const;
    void estatuscomunicacion(const Paquete& paquete) const;
    void nopuedojugarahora();

    // The friend's side.
    void invitacionajuego(const Paquete& paquete, const platform::ChatPeer& remitente);
    void notificarcancelacion(const Paquete& paquete, const platform::ChatPeer& remitente);

private:
    void RespondeInvitacion(const Reparto& invitacion, bool acepta);
    void rechaza(const Reparto& invitacion);
    void reconfirma(const Reparto& invitacion);
    void dejaLoQueHacia();
    void entra(const Reparto& invitacion);

    App& app_;
    social::Notificaciones& notificaciones_;
    Sesion& sesion_;
    Fases& fases_;
    Busqueda& busqueda_;
    Acuerdo& acuerdo_;
    // By inviter: what asks the player about his last invitation, the banner or the box that follows it.
    std::map<std::string, Group> alerta_;
};

}  // namespace online
