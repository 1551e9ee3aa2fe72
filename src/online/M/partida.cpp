/*
 * Keeps the strip above a match in step with the moves. Both counts start at zero out of the
 * answer's number of tiles, and aplica then turns each move into a new count, a change of turn or
 * the closing animation.
 */
#include "online/M/partida.hpp"

namespace online {

Cabecera::Cabecera(App& app, const Group& grupo, const partidaDAT& data)
    : app_(app),
      grupo_(grupo),
      fichas_(cuentaFichas(data.partida.palabra)),
      marcador_(app, grupo, {.yo = data.yo.usuario, .oponente = data.oponente.usuario}) {
    app.MASTER.patra(Patra::ArribaTienda);
    ponFundido(app, app.stage);
    marcador_.ponCuenta(Lado::Yo, 0, fichas_);
    marcador_.ponCuenta(Lado::Oponente, 0, fichas_);
    marcador_.cambiaTurno(data.empiezoYo() ? Lado::Yo : Lado::Oponente);
}

void Cabecera::aplica(const PaqueteJugada& jugada, Lado quien) {
    switch (jugada.accion()) {
        case PaqueteJugada::Accion::Actualiza:
            return marcador_.ponCuenta(quien, jugada.letrasencontradas, fichas_);
        // The turn goes to the other side from whoever made the move: a CambiaTurno from Yo lights
        // the opponent.
        case PaqueteJugada::Accion::CambiaTurno: return marcador_.cambiaTurno(contrario(quien));
        case PaqueteJugada::Accion::Final: return termina();
    }
}

void Cabecera::termina() {
    marcador_.oculta();
    app_.manager.to(marcador_.foto(Lado::Yo), {.x = app_.W - 100, .time = 1000ms});
    app_.manager.to(marcador_.foto(Lado::Oponente), {.x = 80, .time = 1000ms});
    // The photos slide for one second and stay in view until 4.5 s. The group is hidden and not
    // removed, because it owns this object.
    app_.manager.after(4500ms, grupo_, [this] { grupo_.setVisible(false); });
}

Owned<Cabecera> partida::nuevo(App& app, const Group& padre, const partidaDAT& data) {
    const Group grupo = padre.group();
    return grupo.own<Cabecera>(app, grupo, data);
}

}  // namespace online
