#include "online/sesion.hpp"

#include "online/lista_de_amigos.hpp"

namespace online {

void Sesion::CONECTA() {
    if (!conectado_) app_.plataforma.chat->connect(yo());
}

void Sesion::onConnect() {
    conectado_ = true;
    miid_ = app_.plataforma.chat->id();
    app_.servermanager.updateIdMultiplayer(miid_);
    avisaALosAmigos(app_);
}

DatosJugador Sesion::misDatos() const {
    const Registro& Game = app_.Game;
    return {.ganados = Game.ganados,
            .perdidos = Game.perdidos,
            .nombre = Game.nombre,
            .usuario = yo(),
            .push = Game.pushToken.value_or(""),
            .idmultiplayer = miid_,
            .patibuleraseleccionada = Game.patibuleraseleccionada,
            .caraseleccionada = Game.caraseleccionada};
}

void Sesion::toma(const Reparto& reparto) {
    data = {.partida = reparto.partida, .oponente = reparto.jugador, .yo = misDatos()};
}

void Sesion::reparte(Codigo codigo) {
    alOponente(paqueteDeReparto(codigo, {data.yo, data.partida}, app_.plataforma.chat->maxText()));
    esperado = codigo == Codigo::InvitacionAJuego ? Codigo::IniciarPartida : Codigo::DevuelvoMisDatos;
}

void Sesion::envia(const std::string& idmultiplayer, const Paquete& paquete) const {
    app_.plataforma.chat->whisper(idmultiplayer, common::preparapaquete(paquete));
}

}  // namespace online
