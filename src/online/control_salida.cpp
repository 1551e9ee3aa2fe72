#include "online/control_salida.hpp"

namespace online {
namespace {

using common::kRespuestasDePrueba;
using common::kSilencioAlFinal;
using common::kSilencioEnPartida;

}  // namespace

// ---- The watch ----

void ControlSalida::controlSalida() {
    if (ControlTimer_.active()) return;
    OponenteSigueJugando_ = 0;
    partidaesvalida_ = 0;
    ControlTimer_ = app_.manager.every(common::kLatido, [this] { vigila(); });
}

void ControlSalida::vigila() {
    const EstatusJuego estatus = sesion_.estatusjuego();
    ++OponenteSigueJugando_;
    app_.log("control salida " + std::to_string(static_cast<int>(estatus)) + " " +
             std::to_string(OponenteSigueJugando_));

    const bool sinPartida = estatus == EstatusJuego::Finalizada || estatus == EstatusJuego::EsperandoAmigo;
    if (sinPartida && OponenteSigueJugando_ > kSilencioAlFinal) return ocurre_(SeFue{});
    if (OponenteSigueJugando_ > kSilencioEnPartida)
        return ocurre_(Silencio{.cuenta = partidaesvalida_ > kRespuestasDePrueba});
    sesion_.enviamensaje(control(Codigo::Alive));
}

void ControlSalida::alive(const Paquete& paquete) const {
    const std::string& actualroom = sesion_.actualroom();
    if (actualroom == kLobby || paquete.texto("roompartida") != actualroom) return;
    sesion_.alOponente(control(Codigo::StillAlive)
                           .pon("miid", sesion_.miid())
                           .pon("room", sesion_.data().partida.roompartida));
}

void ControlSalida::stillalive(const Paquete& paquete) {
    if (paquete.texto("miid") != sesion_.data().oponente.idmultiplayer) return;
    if (paquete.texto("room") != sesion_.actualroom()) return;
    OponenteSigueJugando_ = 0;
    ++partidaesvalida_;
}

void ControlSalida::muerto(const Paquete& paquete) const {
    ocurre_(Muerto{.abortada = paquete.cierto("abortada"),
                   .roompartida = paquete.tiene("roompartida") ? std::optional(paquete.texto("roompartida"))
                                                               : std::nullopt});
}

// ---- How a match ends without its last tile ----

void ControlSalida::ganaPorAbandono() {
    app_.manager.cancelAll();
    ++app_.Game.ganados;
    app_.guardaRegistro();
    fases_.despide({.titulo = "VICTORIA",
                    .cuerpo =
                        "Ganaste la Partida por Abandono.\n\nPuede que tu oponente ya no esté conectado, "
                        "salió del juego por más de 5 segundos o simplemente decidió abandonar la "
                        "partida.\n\nHas obtenido la Victoria!",
                    .etiqueta1 = "Entendido!",
                    .imagen = Gesto::Encantado});
}

void ControlSalida::partidaAbortada() {
    if (avisoDeAborto_) return;
    app_.manager.cancelAll();
    app_.guardaRegistro();
    avisoDeAborto_ =
        fases_.despide({.titulo = "PARTIDA ABORTADA!",
                        .cuerpo = "No se pudo realizar la partida correctamente, por eso nadie PIERDE "
                                  "ni GANA este encuentro.\n\nIntenta jugar otra vez!",
                        .etiqueta1 = "Entendido!",
                        .imagen = Gesto::Gritando});
}

void ControlSalida::Mori() {
    fases_.despide({.titulo = "DERROTADO!",
                    .cuerpo =
                        "PERDISTE POR ABANDONO\n\nPuede que salieras de la aplicación por más de 5 segundos "
                        "o problemas en la conexión provocaron tu Derrota!\n\nMás Suerte la próxima!",
                    .etiqueta1 = "Está Bien!",
                    .imagen = Gesto::Panico});
    app_.guardaRegistro();
}

}  // namespace online
