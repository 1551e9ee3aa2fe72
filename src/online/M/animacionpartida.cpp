/*
 * Shows both players' devices and moves their blades as the match advances. The constructor puts
 * the opponent's on the left and the player's own on the right; `Update` then lowers the blade of
 * whoever did not find the tile. When one side has them all, `termina` reports the result with
 * both sets of pieces, and later updates do nothing.
 */
#include "online/M/animacionpartida.hpp"

namespace online {

AnimacionPartida::AnimacionPartida(App& app, const Group& grupo, const DatosJugador& oponente,
                                   AlTerminar FINALPARTIDA)
    : app_(app), FINALPARTIDA_(std::move(FINALPARTIDA)) {
    encogeEnPantallaBaja(app, grupo, 20);
    const Group escena = grupo.group({0, -40});
    escena.setAlpha(0);
    // Invisible for 2 s, then a 100 ms delay and a 1 s fade, so the scene is fully visible after
    // about 3.1 s.
    app.manager.after(2000ms, escena,
                      [&app, escena] { app.plain.to(escena, {.alpha = 1, .time = 1000ms, .delay = 100ms}); });

    const Dispositivos par =
        ponDispositivos(app, escena, {oponente.patibuleraseleccionada, oponente.caraseleccionada},
                        {app.Game.patibuleraseleccionada, app.Game.caraseleccionada});
    piezasOponente_ = par.izquierda;
    piezasPropias_ = par.derecha;
}

void AnimacionPartida::Update(const AvancePartida& avance) {
    app_.log("ACTUALIZANDO LA ANIMACION");
    const bool propio = avance.T.has_value();
    app_.log(propio ? "soy yo quien juega" : "es el que esta jugando");

    // `T` is the player's own count and takes precedence over `O`. With neither set, the total is
    // used, which ends the match as a defeat.
    const int encontradas = propio ? *avance.T : avance.O.value_or(avance.total);
    if (terminada_ || encontradas <= 0) return;
    if (encontradas >= avance.total) return termina(propio ? Resultado::Victoria : Resultado::Derrota);

    if (!propio) app_.MASTER.suena(Sonido::PatibuleraBajando2);
    bajaNavaja(app_, (propio ? piezasOponente_ : piezasPropias_).navaja, encontradas, avance.total);
}

void AnimacionPartida::termina(Resultado resultado) {
    // Set before the callback, so an `Update` made from inside it cannot end the match a second
    // time.
    terminada_ = true;
    FINALPARTIDA_(resultado, piezasOponente_, piezasPropias_);
    alzaNavaja(app_, (resultado == Resultado::Victoria ? piezasOponente_ : piezasPropias_).navaja);
}

Owned<AnimacionPartida> animacionpartida::nuevo(App& app, const Group& padre, const DatosJugador& oponente,
                                                AnimacionPartida::AlTerminar FINALPARTIDA) {
    const Group grupo = padre.group();
    return grupo.own<AnimacionPartida>(app, grupo, oponente, std::move(FINALPARTIDA));
}

}  // namespace online
