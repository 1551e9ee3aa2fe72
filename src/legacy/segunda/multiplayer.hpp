// The second generation's hub, "Sala de Juegos": it leads from the login to a match and back.
#pragma once

#include <functional>
#include <optional>

#include "legacy/segunda/aparecio.hpp"
#include "legacy/segunda/servicio.hpp"
#include "social/facebook.hpp"

namespace legacy::segunda {

// Lasts for the whole run, and does nothing until it is first opened. From then on an invitation can bring
// it back from any screen.
class Multiplayer {
public:
    using MueveMenu = std::function<void(Patra)>;

    Multiplayer(App& app, social::Facebook& facebook, social::Notificaciones& notificaciones)
        : app_(app), facebook_(facebook), notificaciones_(notificaciones) {}
    Multiplayer(const Multiplayer&) = delete;

    // Opens above everything.
    Group nuevo(MueveMenu patra);

private:
    // From the bottom. They are there while the hub is open.
    struct Capas {
        Group raiz;
        Group sala = raiz.group();
        Group grupoanimaonline = raiz.group();
        Group grupoAOponente = raiz.group();
        Group conexion = raiz.group();
        Group dialogos = raiz.group();
    };

    void tomaLaPantalla();
    void cierra();
    void sale();
    void vuelveAlMenu();
    void despeja();
    void dialogo(shell::Mensaje mensaje, Callback alPulsar = {});

    void pideLogin();
    void sondea(shell::Mensaje sinInternet);
    void Conectar();
    void alConectar(bool conectado);
    void muestraSala();
    void EntraPartida();
    void JuegaConAmigo(const shell::FilaAmigo& amigo);
    void EsperandoOponente();
    void cancelaEspera();

    void multiplayerCallback(Evento evento);
    void IniciaPartida();
    void onUpdatePeersReceived(const online::PaqueteJugada& jugada, online::Lado quien);
    void alRendirse(online::Lado quien);
    void meRindo();
    void AnotaVictoria();
    void OponenteAbandono();
    void OponenteSeFue();
    void Mori();
    void CierraPartida();

    App& app_;
    social::Facebook& facebook_;
    social::Notificaciones& notificaciones_;
    std::optional<Servicio> servicio_;
    MueveMenu patra_;
    Capas capas_;
    Text estado_;  // of the waiting overlay
    Owned<Aparecio> partida_;
};

}  // namespace legacy::segunda
