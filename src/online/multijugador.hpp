// The controller of the online mode: it hands each message and each press to the part that reads it, moves
// the session's state with what happened, and has the parts do what the move asks for.
#pragma once

#include "online/busqueda.hpp"
#include "online/control_salida.hpp"
#include "online/escenas.hpp"
#include "online/invitaciones.hpp"
#include "online/jugadas.hpp"
#include "online/revancha.hpp"
#include "online/sesion.hpp"
#include "social/notificaciones.hpp"

namespace online {

// Made when the mode is first opened. It then listens for the rest of the run, so that invitations reach
// the player on any screen.
class Multijugador {
public:
    Multijugador(App& app, social::Notificaciones& notificaciones);
    Multijugador(const Multijugador&) = delete;

    // Opens the lobby.
    void nuevo() { ocurre(AlLobby{.desdeElMenu = true}); }

private:
    Ordenes ordenes();
    Ocurre aviso() {
        return [this](const Evento& evento) { ocurre(evento); };
    }
    void ocurre(const Evento& evento);
    void ejecuta(const Efecto& efecto);
    std::vector<EfectoDelTurno> enElTurno(const EventoDelTurno& evento);
    void abreLobby(bool desdeElMenu);

    void onWhisper(const platform::ChatMessage& mensaje);
    void onControl(Codigo codigo, const Paquete& paquete, const platform::ChatPeer& remitente);
    void onMessage(const Paquete& paquete, Lado quien);
    void onNubecita(const Nubecita& nubecita, Lado quien);
    void onClientList(int totalclientes);
    void coronasrecargadas();

    App& app_;
    social::Notificaciones& notificaciones_;

    // Every part holds the session and the screens, and none holds another part.
    Sesion sesion_{app_};
    Escenas escenas_{app_, sesion_, ordenes()};
    Jugadas jugadas_{app_, sesion_, escenas_, aviso()};
    Revancha revancha_{app_, sesion_, aviso()};
    Busqueda busqueda_{app_, sesion_, escenas_, aviso()};
    ControlSalida salida_{app_, sesion_, escenas_, aviso()};
    Invitaciones invitaciones_{app_, notificaciones_, sesion_, escenas_, aviso()};
};

}  // namespace online
