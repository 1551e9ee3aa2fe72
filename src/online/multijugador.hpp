// The controller of the online mode: it joins the mode's parts, and hands each message to the one it is for.
#pragma once

#include "online/acuerdo.hpp"
#include "online/busqueda.hpp"
#include "online/control_salida.hpp"
#include "online/fases.hpp"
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
    void nuevo() { fases_.abre(); }

private:
    Ordenes ordenes();
    void cancelaLaEspera();

    void onWhisper(const platform::ChatMessage& mensaje);
    void onControl(Codigo codigo, const Paquete& paquete, const platform::ChatPeer& remitente);
    void onMessage(const Paquete& paquete, Lado quien);
    void onNubecita(const Nubecita& nubecita, Lado quien);
    void onClientList(int totalclientes);
    void vigilaSiHayPartida();
    void coronasrecargadas();

    App& app_;
    social::Notificaciones& notificaciones_;

    Sesion sesion_{app_};
    Fases fases_{app_, sesion_, ordenes()};
    Jugadas jugadas_{app_, sesion_, fases_};
    Revancha revancha_{app_, sesion_, fases_};
    Busqueda busqueda_{app_, sesion_, fases_};
    ControlSalida salida_{app_, sesion_, fases_, [this] { jugadas_.AnotaVictoria(); }};
    Acuerdo acuerdo_{app_, sesion_, fases_, salida_, jugadas_, revancha_};
    Invitaciones invitaciones_{app_, notificaciones_, sesion_, fases_, busqueda_, acuerdo_};
};

}  // namespace online
