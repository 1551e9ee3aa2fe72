// What the parts of the online controller share: the match, its state, and the line to the other game.
#pragma once

#include <optional>
#include <string>

#include "online/datos.hpp"
#include "online/protocolo.hpp"

namespace online {

enum class EstatusJuego {
    EnLobby = 0,  // also during a random search
    EnPartida = 1,
    Finalizada = 2,
    EsperandoAmigo = 4,
    RevanchaPedida = 5,
};

class Sesion {
public:
    explicit Sesion(App& app) : app_(app) {}

    partidaDAT data;
    EstatusJuego estatusjuego = EstatusJuego::EnLobby;
    // The room whose keep-alive this game answers.
    std::string actualroom{kLobby};
    // While a search is open, any player may deal to this one.
    bool buscando = false;
    // The opponent's message that takes the arranging of a match a step further; no other does.
    std::optional<Codigo> esperado;

    void CONECTA();
    void onConnect();
    void onClosed() { conectado_ = false; }
    // Empty until the first connection; it outlasts a disconnection.
    const std::string& miid() const { return miid_; }

    std::string yo() const { return app_.Game.idusuario.value_or(""); }
    bool esOponente(const platform::ChatPeer& jugador) const { return jugador.name == data.oponente.usuario; }
    // This player as the record has him now.
    DatosJugador misDatos() const;

    // Takes a match that the other player has dealt.
    void toma(const Reparto& reparto);
    // Sends the match in `data` to the opponent, as a deal or as an invitation, and awaits his answer.
    void reparte(Codigo codigo);

    void envia(const std::string& idmultiplayer, const Paquete& paquete) const;
    void alOponente(const Paquete& paquete) const { envia(data.oponente.idmultiplayer, paquete); }
    // To the opponent, with the match's room added.
    void enviamensaje(Paquete paquete) const { alOponente(conSala(std::move(paquete))); }
    void envianubecita(const Nubecita& nubecita) const { enviamensaje(paqueteDe(nubecita)); }
    // The same to this player, who acts on his own moves only when they come back.
    void enviamelo(Paquete paquete) const { envia(miid_, conSala(std::move(paquete))); }

private:
    Paquete conSala(Paquete paquete) const { return paquete.pon("roompartida", data.partida.roompartida); }

    App& app_;
    std::string miid_;
    bool conectado_ = false;
};

}  // namespace online
