// What the parts of the online controller share: the match, its state, and the line to the other game.
#pragma once

#include <functional>
#include <string>

#include "online/estado.hpp"

namespace online {

// How a part tells the controller what has happened.
using Ocurre = std::function<void(const Evento&)>;

class Sesion {
public:
    explicit Sesion(App& app) : app_(app) {}

    // The only way to change the state: gives what must be done about the event.
    std::vector<Efecto> ocurre(const Evento& evento);

    const partidaDAT& data() const { return estado_.data; }
    EstatusJuego estatusjuego() const { return online::estatusjuego(estado_); }
    // The room whose keep-alive this game answers.
    const std::string& actualroom() const { return estado_.actualroom; }
    const Vigilancia& vigilancia() const { return estado_.vigilancia; }
    // Null unless a match is being played.
    const Turno* turno() const {
        const auto* jugando = std::get_if<Jugando>(&estado_.fase);
        return jugando ? &jugando->turno : nullptr;
    }

    void CONECTA();
    void onConnect();
    void onClosed() { conectado_ = false; }
    // Empty until the first connection; it outlasts a disconnection.
    const std::string& miid() const { return miid_; }

    std::string yo() const { return app_.Game.idusuario.value_or(""); }
    bool esOponente(const platform::ChatPeer& jugador) const {
        return jugador.name == data().oponente.usuario;
    }
    // This player as the record has him now.
    DatosJugador misDatos() const;

    // Sends the match in `data` to the opponent, as a deal or as an invitation.
    void reparte(Codigo codigo) const;

    void envia(const std::string& idmultiplayer, const Paquete& paquete) const;
    void alOponente(const Paquete& paquete) const { envia(data().oponente.idmultiplayer, paquete); }
    // To the opponent, with the match's room added.
    void enviamensaje(Paquete paquete) const { alOponente(conSala(std::move(paquete))); }
    void envianubecita(const Nubecita& nubecita) const { enviamensaje(paqueteDe(nubecita)); }
    // The same to this player, who acts on his own moves only when they come back.
    void enviamelo(Paquete paquete) const { envia(miid_, conSala(std::move(paquete))); }

private:
    Paquete conSala(Paquete paquete) const {
        return paquete.pon(common::campo::kRoomPartida, data().partida.roompartida);
    }

    App& app_;
    Estado estado_;
    std::string miid_;
    bool conectado_ = false;
};

}  // namespace online
