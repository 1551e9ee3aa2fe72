// The online lobby, where every match starts: the player's balances, his friends, the bet and the rules.
#pragma once

#include <functional>

#include "online/M/barra_superior.hpp"
#include "online/datos.hpp"
#include "ui/pestanas.hpp"

namespace online {

struct AvisosDelLobby {
    Callback CONECTA;
    Callback CIERRA;
    // These two only with a bet that the coins cover.
    Callback buscapartida;
    std::function<void(const shell::FilaAmigo&)> JuegaConAmigo;
};

class Lobby {
public:
    Lobby(App& app, const Group& grupo, AvisosDelLobby avisos);

    // Shows the count that `Game` holds.
    void actualizatotalconectados();
    // Asks again for the coins, wins and losses, without the wait clock.
    void refrescaSaldos();

private:
    void ponPestanas();
    void ponJugarAhora();
    void ponApuesta();
    void abre(int pestana);
    void cierra();

    void compruebaConexion();
    void aplicaMidata(const shell::FilaJugador& midata);
    void muestraApuesta();
    void juegaAhora();
    void reta(const shell::FilaAmigo& amigo);
    bool puedeApostar();
    void avisa(const shell::Mensaje& mensaje);

    App& app_;
    const Group grupo_;
    const AvisosDelLobby avisos_;

    Image velo_;
    Owned<BarraSuperior> barra_;
    Text conectados_;
    Group cambiar_;
    Group inferior_;  // holds the three panels
    std::array<Group, ui::kPestanas> paneles_;
    Button jugarAhora_;
    Text apuesta_;
    Image pausa_;  // stands while "JUGAR AHORA!" awaits its probe
};

namespace lobbymultijugador {
Owned<Lobby> nuevo(App& app, const Group& padre, AvisosDelLobby avisos);
}

}  // namespace online
