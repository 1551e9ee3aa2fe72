/*
 * Carries two games through the handshake that starts a match. The receiver stores the deal and
 * answers with its own data; the dealer stores that data, orders the start and begins, and the
 * receiver begins when the order arrives. The session's `esperado` says which message may come
 * next, and others are ignored.
 */
#include "online/acuerdo.hpp"

namespace online {

void Acuerdo::pasarmisdatos(const Paquete& paquete, const platform::ChatPeer& remitente) {
    const auto reparto = leeReparto(paquete, remitente, sesion_.yo());
    if (!reparto || !admite(*reparto)) return;
    sesion_.toma(*reparto);
    sesion_.esperado = Codigo::IniciarPartida;
    sesion_.alOponente(paqueteDeJugador(Codigo::DevuelvoMisDatos, sesion_.data.yo));
}

// A deal is answered without asking the player, so it must be one that he has asked for.
bool Acuerdo::admite(const Reparto& reparto) const {
    // While searching, the coins must cover the bet, and an equal amount is enough. Otherwise
    // revancha_ decides.
    return sesion_.buscando ? reparto.partida.apuesta <= app_.Game.coronas : revancha_.admite(reparto);
}

void Acuerdo::devuelvomisdatos(const Paquete& paquete, const platform::ChatPeer& remitente) {
    const auto oponente = leeJugador(paquete, remitente);
    if (!oponente || sesion_.esperado != Codigo::DevuelvoMisDatos) return;
    sesion_.data.oponente = *oponente;
    sesion_.alOponente(control(Codigo::IniciarPartida).pon("roompartida", sesion_.data.partida.idpartida));
    empieza();
}

void Acuerdo::iniciarpartida() {
    if (sesion_.esperado == Codigo::IniciarPartida) empieza();
}

void Acuerdo::empieza() {
    sesion_.estatusjuego = EstatusJuego::EnPartida;
    sesion_.buscando = false;
    // With nothing expected any more, a repeated answer or start order cannot begin the match
    // twice.
    sesion_.esperado.reset();
    jugadas_.olvida();
    revancha_.olvida();
    fases_.actualizaTexto("Preparando Partida");
    fases_.PREVIEWPARTIDA();
    salida_.controlSalida();
}

}  // namespace online
