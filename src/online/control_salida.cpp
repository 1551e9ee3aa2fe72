/*
 * Runs the timer that feeds the keep-alive, and carries out the endings of a match that stops
 * early: won, void or lost. A tick only raises an event; the counting and the verdict belong to
 * the session's state, which is only read here. An ending saves the record and shows a box that
 * leads back to the lobby.
 */
#include "online/control_salida.hpp"

namespace online {

shell::Mensaje victoriaPorAbandono() {
    return {.titulo = "VICTORIA",
            .cuerpo =
                "Ganaste la Partida por Abandono.\n\nPuede que tu oponente ya no esté conectado, salió "
                "del juego por más de 5 segundos o simplemente decidió abandonar la partida.\n\nHas "
                "obtenido la Victoria!",
            .etiqueta1 = "Entendido!",
            .imagen = Gesto::Encantado};
}

// ---- The watch ----

void ControlSalida::controlSalida() {
    // A second call leaves the running watch alone, and with it the counts that the event below
    // would set back to zero.
    if (ControlTimer_.active()) return;
    ocurre_(EmpiezaLaVigilancia{});
    ControlTimer_ = app_.manager.every(common::kLatido, [this] { vigila(); });
}

void ControlSalida::vigila() {
    ocurre_(Latido{});
    app_.log("control salida " + std::to_string(static_cast<int>(sesion_.estatusjuego())) + " " +
             std::to_string(sesion_.vigilancia().silencio));
}

// ---- How a match ends without its last tile ----

void ControlSalida::ganaPorAbandono() {
    app_.manager.cancelAll();
    // Counted before the save, so that the stored record includes this win.
    ++app_.Game.ganados;
    app_.guardaRegistro();
    escenas_.despide(victoriaPorAbandono());
}

void ControlSalida::partidaAbortada() {
    // Keeps the first call's box: while it is set, a repeated abort neither saves again nor stacks
    // a second box.
    if (avisoDeAborto_) return;
    app_.manager.cancelAll();
    app_.guardaRegistro();
    avisoDeAborto_ =
        escenas_.despide({.titulo = "PARTIDA ABORTADA!",
                          .cuerpo = "No se pudo realizar la partida correctamente, por eso nadie PIERDE "
                                    "ni GANA este encuentro.\n\nIntenta jugar otra vez!",
                          .etiqueta1 = "Entendido!",
                          .imagen = Gesto::Gritando});
}

void ControlSalida::Mori() {
    escenas_.despide(
        {.titulo = "DERROTADO!",
         .cuerpo = "PERDISTE POR ABANDONO\n\nPuede que salieras de la aplicación por más de 5 segundos "
                   "o problemas en la conexión provocaron tu Derrota!\n\nMás Suerte la próxima!",
         .etiqueta1 = "Está Bien!",
         .imagen = Gesto::Panico});
    app_.guardaRegistro();
}

}  // namespace online
