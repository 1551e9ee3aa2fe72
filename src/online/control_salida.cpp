#include "online/control_salida.hpp"

namespace online {
namespace {

// The silent ticks that are put up with in a match, and once it is decided.
constexpr int kSilencioEnPartida = 5;
constexpr int kSilencioAlFinal = 2;
// A match counts once the opponent has answered more often than this.
constexpr int kRespuestasDePrueba = 5;

}  // namespace

ControlSalida::ControlSalida(App& app, Sesion& sesion, Fases& fases, Callback AnotaVictoria)
    : app_(app), sesion_(sesion), fases_(fases), AnotaVictoria_(std::move(AnotaVictoria)) {}

// ---- The watch ----

void ControlSalida::controlSalida() {
    if (ControlTimer_.active()) return;
    OponenteSigueJugando_ = 0;
    partidaesvalida_ = 0;
    ControlTimer_ = app_.manager.every(1000ms, [this] { vigila(); });
}

void ControlSalida::vigila() {
    const EstatusJuego estatus = sesion_.estatusjuego;
    ++OponenteSigueJugando_;
    app_.log("control salida " + std::to_string(static_cast<int>(estatus)) + " " +
             std::to_string(OponenteSigueJugando_));

    const bool sinPartida = estatus == EstatusJuego::Finalizada || estatus == EstatusJuego::EsperandoAmigo;
    if (sinPartida && OponenteSigueJugando_ > kSilencioAlFinal) return oponenteSeFue();
    if (OponenteSigueJugando_ > kSilencioEnPartida) return daPorPerdido();
    sesion_.enviamensaje(control(Codigo::Alive));
}

void ControlSalida::daPorPerdido() {
    const bool cuenta = partidaesvalida_ > kRespuestasDePrueba;
    QuitaControl();
    Paquete aviso = control(Codigo::Muerto);
    sesion_.enviamensaje(cuenta ? aviso : aviso.marca("abortada"));
    sesion_.actualroom = kLobby;

    if (!cuenta) return partidaAbortada();
    if (sesion_.estatusjuego == EstatusJuego::RevanchaPedida) return oponenteSeFue();
    OponenteAbandono();
}

void ControlSalida::alive(const Paquete& paquete) {
    if (sesion_.actualroom == kLobby || paquete.texto("roompartida") != sesion_.actualroom) return;
    sesion_.alOponente(control(Codigo::StillAlive)
                           .pon("miid", sesion_.miid())
                           .pon("room", sesion_.data.partida.roompartida));
}

void ControlSalida::stillalive(const Paquete& paquete) {
    if (paquete.texto("miid") != sesion_.data.oponente.idmultiplayer) return;
    if (paquete.texto("room") != sesion_.actualroom) return;
    OponenteSigueJugando_ = 0;
    ++partidaesvalida_;
}

void ControlSalida::muerto(const Paquete& paquete) {
    const DatosPartida& partida = sesion_.data.partida;
    const bool deOtraPartida = paquete.tiene("roompartida") && partida.roompartida != kLobby &&
                               paquete.texto("roompartida") != partida.roompartida;
    if (deOtraPartida) return;
    QuitaControl();
    sesion_.actualroom = kLobby;
    // After the last tile nobody can lose by leaving: the opponent has only stopped waiting for a rematch.
    if (partida.resultado) return oponenteSeFue();
    paquete.cierto("abortada") ? partidaAbortada() : Mori();
}

// ---- How a match ends without its last tile ----

void ControlSalida::oponenteSeFue() {
    QuitaControl();
    fases_.ocultaRevancha();
    // A player who has agreed to a rematch waits for its deal on an empty screen, with no way out of his own.
    if (sesion_.estatusjuego == EstatusJuego::RevanchaPedida && !fases_.resultado()) fases_.ENTRALOBBY();
}

void ControlSalida::OponenteAbandono() {
    const EstatusJuego estatus = sesion_.estatusjuego;
    if (estatus == EstatusJuego::Finalizada || estatus == EstatusJuego::RevanchaPedida) return;
    app_.manager.cancelAll();
    ++app_.Game.ganados;
    app_.guardaRegistro();
    AnotaVictoria_();
    fases_.despide({.titulo = "VICTORIA",
                    .cuerpo =
                        "Ganaste la Partida por Abandono.\n\nPuede que tu oponente ya no esté conectado, "
                        "salió del juego por más de 5 segundos o simplemente decidió abandonar la "
                        "partida.\n\nHas obtenido la Victoria!",
                    .etiqueta1 = "Entendido!",
                    .imagen = Gesto::Encantado});
    sesion_.estatusjuego = EstatusJuego::Finalizada;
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
    sesion_.estatusjuego = EstatusJuego::Finalizada;
}

}  // namespace online
