#include "online/revancha.hpp"

#include "online/apuestas.hpp"
#include "online/reparto.hpp"

namespace online {
namespace {

constexpr const char* kPregunta = "Revancha?";
constexpr const char* kRespuesta = "Allá\nVoy!";
constexpr Millis kEsperaDelReparto = 15s;

// Ids are numbers of any length.
bool esMenor(const std::string& id, const std::string& otro) {
    return id.size() != otro.size() ? id.size() < otro.size() : id < otro;
}

void sumaResultado(partidaDAT& data) {
    const bool gane = data.partida.resultado == Resultado::Victoria;
    ++(gane ? data.yo : data.oponente).ganados;
    ++(gane ? data.oponente : data.yo).perdidos;
}

}  // namespace

void Revancha::SolicitoRevancha() {
    const bool respondo = revancha_ == Paso::PidioEl;
    if (respondo) fases_.LimpiaGrupo();
    sesion_.envianubecita({.titulo = respondo ? kRespuesta : kPregunta, .revancha = true});
    revancha_ = respondo ? Paso::ReparteEl : Paso::PediYo;
    sesion_.estatusjuego = EstatusJuego::RevanchaPedida;
    if (!respondo) return;

    // The empty screen has no button, and the deal may never come although the opponent is still there.
    app_.plain.after(kEsperaDelReparto, [this] {
        if (sesion_.estatusjuego == EstatusJuego::RevanchaPedida && !fases_.resultado()) NoSolicitoRevancha();
    });
}

void Revancha::NoSolicitoRevancha() {
    app_.log("ESTO ES LO QUE ESTA PASANDO:");
    if (fases_.mensajescomunes) sesion_.envianubecita({.titulo = "Me Fui!", .salir = true});
    fases_.ENTRALOBBY();
    fases_.mensajescomunes = false;
}

void Revancha::recibe(const Nubecita& nubecita) {
    if (revancha_ == Paso::Nadie) revancha_ = Paso::PidioEl;
    if (revancha_ != Paso::PediYo || sesion_.estatusjuego != EstatusJuego::RevanchaPedida) return;

    const bool seCruzaron = nubecita.titulo == kPregunta;
    const bool reparteEl = seCruzaron && esMenor(sesion_.data.oponente.usuario, sesion_.yo());
    revancha_ = reparteEl ? Paso::ReparteEl : Paso::RepartoYo;
    if (!reparteEl) tiraRevancha();
}

bool Revancha::admite(const Reparto& reparto) const {
    return sesion_.estatusjuego == EstatusJuego::RevanchaPedida && revancha_ == Paso::ReparteEl &&
           reparto.jugador.usuario == sesion_.data.oponente.usuario &&
           reparto.partida.apuesta <= sesion_.data.partida.apuesta;
}

void Revancha::tiraRevancha() {
    app_.manager.cancelAll();
    const partidaDAT& data = sesion_.data;
    DatosPartida siguiente = data.partida;
    siguiente.turno = data.empiezoYo() ? data.oponente.usuario : data.yo.usuario;
    // Both players have checked their coins against the last bet, and against no higher one.
    siguiente.apuesta = std::min(siguiente.apuesta, apuestaseleccionada(app_.Game).coronas);
    siguiente.resultado.reset();

    repartePalabra(app_, siguiente, [this](const DatosPartida& partida) {
        if (sesion_.estatusjuego != EstatusJuego::RevanchaPedida) return;
        sumaResultado(sesion_.data);
        sesion_.data.partida = partida;
        sesion_.reparte(Codigo::PasarMisDatos);
    });
}

}  // namespace online
