#include "online/busqueda.hpp"

#include "online/apuestas.hpp"
#include "online/reparto.hpp"

namespace online {
namespace {

constexpr int kIntentos = 3;

}  // namespace

void Busqueda::buscapartida() {
    intenta(1);
}

void Busqueda::intenta(int intento) {
    fases_.ENTRAPARTIDA();
    if (sesion_.miid().empty()) {
        app_.MASTER.mensaje({.titulo = "DESCONECTADO!",
                             .cuerpo =
                                 "NO pudimos buscar la partida, al parecer tienes problemas con tu conexión "
                                 "a internet!\n\nIntenta jugar otra vez!",
                             .etiqueta1 = "Entendido!",
                             .imagen = Gesto::Noqueado});
        return;
    }
    // Open from now on: a finder's deal can overtake the reply that says to wait for it.
    sesion_.buscando = true;
    const std::string direccion =
        app_.servermanager.directa("versus/partidamanager.php", solicitud(), 5s,
                                   [this, intento](const auto& evento) { callbackinterno(evento, intento); });
    app_.log(direccion);
}

common::Query Busqueda::solicitud() const {
    return {{"solicitud", "buscapartida"},
            {"tipo", "1"},
            {"jugadoridmultiplayer", sesion_.miid()},
            {"idjugador", sesion_.yo()},
            {"categoria", std::to_string(categoriaseleccionada(app_.Game))},
            {"palabra", "palabra"},
            {"turno", std::to_string(app_.random.between(1, 2))},
            {"apuesta", std::to_string(apuestaseleccionada(app_.Game).coronas)},
            {"otracondicion", "nada"}};
}

void Busqueda::callbackinterno(const platform::WebEvent& evento, int intento) {
    if (!evento.ok()) {
        if (!sesion_.buscando) return;
        fases_.actualizaTexto("Error buscando partida, reintentando...");
        if (intento < kIntentos) return intenta(intento + 1);
        sesion_.buscando = false;
        return fases_.actualizaTexto("ERROR: Verifica tu conexión e intenta nuevamente!");
    }
    const auto respuesta = shell::leeBuscaPartida(evento.body);
    if (!respuesta) return;
    if (respuesta->hallado) return reparte(*respuesta->hallado);
    if (sesion_.buscando) fases_.actualizaTexto("Esperando al Oponente");
}

// Also after CANCELAR: the player who was found has no search left, and would wait in vain.
void Busqueda::reparte(const shell::JugadorEnEspera& hallado) {
    app_.log("Encontramos partida");
    sesion_.buscando = false;
    const DatosJugador oponente{.ganados = hallado.ganados,
                                .perdidos = hallado.perdidos,
                                .nombre = "Oponente",
                                .usuario = hallado.idjugador,
                                .push = hallado.push,
                                .idmultiplayer = hallado.idmultiplayer,
                                .caraseleccionada = kCaraSupuesta};
    repartePalabra(app_, nuevaPartida(app_, oponente.usuario, hallado.idpartida, hallado.categoria),
                   [this, oponente](const DatosPartida& partida) {
                       if (sesion_.estatusjuego != EstatusJuego::EnLobby) return;
                       sesion_.data = {.partida = partida, .oponente = oponente, .yo = sesion_.misDatos()};
                       sesion_.reparte(Codigo::PasarMisDatos);
                   });
}

void Busqueda::retira() {
    sesion_.buscando = false;
    app_.servermanager.directa("versus/purgepartida.php", {{"idjugador", sesion_.yo()}}, 3s,
                               [&app = app_](const platform::WebEvent& evento) {
                                   app.log(evento.ok() ? "purgado con exito" : "error mientras purgabamos");
                               });
}

}  // namespace online
