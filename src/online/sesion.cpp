/*
 * Keeps the match state and this game's chat connection. An event goes through transita, whose new
 * state is stored here and whose effects go back to the caller to be carried out. Outgoing packets
 * pass through envia, and misDatos has a chat id to give only once onConnect has run.
 */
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

std::vector<Efecto> Sesion::ocurre(const Evento& evento) {
    Transicion transicion = transita(estado_, evento);
    // An event the current phase does not attend to is only logged; its transition is still
    // applied below.
    if (!transicion.atendido) {
        app_.log("sin efecto: " + std::string(nombreDelEvento(evento)) + " en " +
                 std::string(nombreDeLaFase(estado_.fase)));
    }
    estado_ = std::move(transicion.estado);
    return std::move(transicion.efectos);
}

void Sesion::reparte(Codigo codigo) const {
    // Match and addressee both come from the state, so the deal must be stored there before this
    // is called.
    alOponente(paqueteDeReparto(codigo, {data().yo, data().partida}, app_.plataforma.chat->maxText()));
}

void Sesion::envia(const std::string& idmultiplayer, const Paquete& paquete) const {
    app_.plataforma.chat->whisper(idmultiplayer, common::preparapaquete(paquete));
}

}  // namespace online
