/*
 * Builds and replaces the screens of the online mode: lobby, waiting room, card, board and result.
 * Each new screen first empties the shared group, except that the result is laid over the board it
 * belongs to. The session supplies the match data, and what the player does goes back through the
 * callbacks in ordenes_. Boxes that end a match live in a group of their own, so they outlast a
 * change of screen until the lobby or a new card opens.
 */
#include "online/escenas.hpp"

#include "online/M/previewpartida.hpp"
#include "online/lista_de_amigos.hpp"

namespace online {

Escenas::Escenas(App& app, Sesion& sesion, Ordenes ordenes)
    : app_(app), sesion_(sesion), ordenes_(std::move(ordenes)) {}

// ---- The lobby ----

void Escenas::abre() {
    dentro_ = true;
    grupo_.toFront();
    ponLobby();
}

void Escenas::ENTRALOBBY() {
    if (!dentro_) tomaLaPantalla();
    ponLobby();
    app_.MASTER.patra(Patra::Abajo);
}

// Everything old goes first, timers included: a cancelAll after the lobby is built would also stop
// timers that the lobby itself had started.
void Escenas::ponLobby() {
    app_.MASTER.CONTEOBARBARO = -50;
    LimpiaGrupo();
    despedidas_.clear();
    app_.manager.cancelAll();
    lobby_ = lobbymultijugador::nuevo(app_, grupo_,
                                      {.CONECTA = [this] { sesion_.CONECTA(); },
                                       .CIERRA = [this] { CIERRA(); },
                                       .buscapartida = ordenes_.buscapartida,
                                       .JuegaConAmigo = ordenes_.JuegaConAmigo});
}

// The lobby's objects are not removed here; with dentro_ false, lobby() already answers null.
void Escenas::CIERRA() {
    dentro_ = false;
    app_.MASTER.patra();
    app_.MASTER.APARECEMENU();
}

// ---- On the way to a match ----

void Escenas::ENTRAPARTIDA() {
    LimpiaGrupo();
    antesala_ = antesala::nuevo(
        app_, grupo_,
        {.esperaAmigo = [this] { return sesion_.estatusjuego() == EstatusJuego::EsperandoAmigo; },
         .cancela = ordenes_.cancela});
    app_.MASTER.suena(Sonido::FondoCon);
    app_.MASTER.stop(Sonido::MusicaMenu);
}

void Escenas::actualizaTexto(const std::string& texto, bool cancelaAviso) const {
    if (Antesala* const antesala = antesala_.get()) antesala->actualizaTexto(texto, cancelaAviso);
}

void Escenas::PREVIEWPARTIDA() {
    if (!dentro_) tomaLaPantalla();
    LimpiaGrupo();
    despedidas_.clear();
    // The order matters: PARTIDA empties the group and fills jugada_, which the keyboard reads,
    // and the controller hears of the board only once all its parts exist.
    previewpartida::nuevo(app_, grupo_, sesion_.data(), sonamigos(), [this] {
        PARTIDA();
        TECLADOYLETRAS();
        ANIMACIONPARTIDA();
        ordenes_.alAbrirTablero();
    });
    app_.MASTER.suena(Sonido::Transicion);
    app_.MASTER.stop(Sonido::MusicaMenu);
}

// ---- The match ----

void Escenas::PARTIDA() {
    LimpiaGrupo();
    // A copy, because the deal of a rematch replaces the session's match while the result screen
    // still tells of this one.
    jugada_ = sesion_.data().partida;
    cipartida_ = partida::nuevo(app_, grupo_, sesion_.data());
}

void Escenas::TECLADOYLETRAS() {
    ci_ = tecladoyletras::nuevo(app_, grupo_, jugada_, sonamigos(), ordenes_.tablero);
    sesion_.data().empiezoYo() ? ci()->tuturno() : ci()->espera();
}

void Escenas::ANIMACIONPARTIDA() {
    animacion_ = animacionpartida::nuevo(app_, grupo_, sesion_.data().oponente,
                                         std::bind_front(&Escenas::FINALPARTIDA, this));
}

void Escenas::FINALPARTIDA(Resultado resultado, const PiezasDispositivo& piezasOponente,
                           const PiezasDispositivo& piezasPropias) {
    app_.log(std::string("RESULTADO ") + (resultado == Resultado::Victoria ? "VICTORIA " : "DERROTA ") +
             std::to_string(jugada_.apuesta) + " " + jugada_.roompartida + " " + jugada_.palabra);
    resultado_ = finalpartida::nuevo(app_, grupo_, jugada_, resultado, piezasOponente, piezasPropias,
                                     ordenes_.resultado);
}

void Escenas::ocultaRevancha() const {
    // Without a result screen there is nothing to change; the log is written only if the match had
    // been decided.
    if (FinalPartida* const resultado = resultado_.get()) return resultado->ocultaRevancha();
    if (!sesion_.data().partida.resultado) return;
    app_.log("FUNCTION OCULTA REVANCHA");
    app_.log("no habia btnregresa.X");
}

bool Escenas::sonamigos() const {
    return verificaAmistad(app_, sesion_.data().oponente.usuario);
}

// ---- The mode's room on the screen ----

void Escenas::LimpiaGrupo() {
    // Must be asked before the group is cleared, since resultado_ is null once its screen is gone.
    if (resultado_.get()) app_.MASTER.stopTodas();  // a defeat's tune would loop for good
    grupo_.clear();
    alertas_.clear();
}

void Escenas::tomaLaPantalla() {
    app_.manager.cancelAll();
    app_.cierraPantallas({grupo_, despedidas_, alertas_});
    // If the mode already had the screen, its music and scenery are in place, and only the timers
    // and the other screens had to go.
    if (std::exchange(dentro_, true)) return;
    app_.MASTER.stopFondo();
    app_.MASTER.stopTodas();
    app_.MASTER.CONTEOBARBARO = -50;
    app_.MASTER.patra(Patra::Abajo);
}

Group Escenas::despide(shell::Mensaje mensaje) {
    // Replaces any action that the caller has set, so each of these boxes leads to the lobby
    // whichever button closes it.
    mensaje.alPulsar = [alLobby = ordenes_.alLobby](int) { alLobby(); };
    const Group caja = app_.MASTER.mensaje(mensaje);
    despedidas_.insert(caja);
    despedidas_.toFront();
    return caja;
}

void Escenas::ponAlerta(const Group& alerta) {
    alertas_.insert(alerta);
    alertas_.toFront();
}

}  // namespace online
