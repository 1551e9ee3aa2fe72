/*
 * Sends this player's moves to both games and applies moves, his own included, when their packets
 * arrive. recibe checks each packet against the room of the match, then applies it or keeps it
 * until alAbrirTablero. A last tile raises Final, and termina closes the board when the Termina
 * effect asks for it.
 */
#include "online/jugadas.hpp"

#include "common/reglas.hpp"

namespace online {
namespace {

// Time enough for the opponent to have reported a surrender.
constexpr Millis kEsperaDelResultado = 1500ms;

}  // namespace

void Jugadas::aLosDos(const Paquete& paquete) const {
    sesion_.enviamensaje(paquete);
    sesion_.enviamelo(paquete);
}

void Jugadas::merindo() {
    ocurre_(MeRindo{.yo = sesion_.yo()});
    // The lobby's own request reaches the server before the winner's report does.
    app_.manager.after(kEsperaDelResultado, [this] {
        // The lobby is looked up when the timer fires, since the player may have left it by then.
        if (Lobby* const lobby = escenas_.lobby()) lobby->refrescaSaldos();
    });
}

void Jugadas::recibe(const Paquete& paquete, Lado quien) {
    const DatosPartida& partida = sesion_.data().partida;
    const auto jugada = leeJugada(paquete, cuentaFichas(partida.palabra));
    // A move left over from another match names another room, and stops here.
    if (!jugada || paquete.texto(common::campo::kRoomPartida) != partida.roompartida) return;
    if (escenas_.animacion()) return updatePartida(*jugada, quien);
    // Without a board only the opponent's moves are kept, because his card may end first; they
    // wait in order of arrival.
    if (quien == Lado::Oponente && sesion_.estatusjuego() == EstatusJuego::EnPartida)
        adelantadas_.push_back(*jugada);
}

void Jugadas::alAbrirTablero() {
    // The queue is emptied before the first move is applied, so the loop runs over a list that
    // nothing else can change.
    for (const PaqueteJugada& jugada : std::exchange(adelantadas_, {})) updatePartida(jugada, Lado::Oponente);
}

void Jugadas::updatePartida(const PaqueteJugada& jugada, Lado quien) {
    // Tested for each move: once a Final has taken the match out of EnPartida, the moves queued
    // behind it do nothing.
    if (sesion_.estatusjuego() != EstatusJuego::EnPartida || !escenas_.ci()) return;
    switch (jugada.accion()) {
        case PaqueteJugada::Accion::CambiaTurno: cambiaTurno(quien); break;
        case PaqueteJugada::Accion::Actualiza: avanza(jugada.letrasencontradas, quien); break;
        case PaqueteJugada::Accion::Final: ocurre_(Final{.ganador = quien}); break;
    }
    escenas_.cipartida()->aplica(jugada, quien);
}

// `quien` is the side that gives the turn up, so this player's own packet sets his board waiting.
void Jugadas::cambiaTurno(Lado quien) {
    if (quien == Lado::Yo) {
        escenas_.ci()->espera();
        app_.MASTER.suena(Sonido::Cadena);
    } else {
        escenas_.ci()->tuturno();
        app_.MASTER.suena(Sonido::LetraError);
    }
}

void Jugadas::avanza(int letrasencontradas, Lado quien) {
    const int total = sesion_.data().partida.totalletras;
    if (quien == Lado::Yo) return escenas_.animacion()->Update({.total = total, .T = letrasencontradas});
    escenas_.animacion()->Update({.total = total, .O = letrasencontradas});
    escenas_.ci()->oponenteencontroletra(letrasencontradas);
}

void Jugadas::termina(Lado ganador) {
    AvancePartida avance{.total = sesion_.data().partida.totalletras};
    if (ganador == Lado::Yo) {
        // Only the winner's game reports, so one match does not bring a report from each side.
        AnotaVictoria();
        avance.T = avance.total;
    }
    escenas_.animacion()->Update(avance);
    escenas_.ci()->finalpartida();
}

void Jugadas::AnotaVictoria() {
    const partidaDAT& data = sesion_.data();
    app_.servermanager.AnotaScoreMultiplayer(
        {.idjugador2 = data.oponente.usuario,
         .nombre2 = data.oponente.nombre,
         .idpartida = data.partida.idpartida,
         .apuesta = data.partida.apuesta},
        [this, perdedor = data.oponente.idmultiplayer](const shell::Respuesta<std::int64_t>& afectados) {
            if (afectados.datos > 0) sesion_.envia(perdedor, control(Codigo::CoronasRecargadas));
        });
}

}  // namespace online
