/*
 * Looks for an opponent through the server and reports what happens as events to ocurre_, without
 * changing the session itself. An attempt starts in intenta, and its answer becomes a failure, a
 * wait or an opponent found; for the last, reparte gets a word and reports the finished deal.
 * Withdrawing from the search is a separate request that reports nothing but a log entry.
 */
#include "online/busqueda.hpp"

#include "online/apuestas.hpp"
#include "online/reparto.hpp"

namespace online {

void Busqueda::buscapartida() {
    // The request carries this id for the opponent to reach, so without one the search stops
    // before any event and the player gets a message.
    if (!sesion_.miid().empty()) return ocurre_(Busca{});
    escenas_.ENTRAPARTIDA();
    app_.MASTER.mensaje({.titulo = "DESCONECTADO!",
                         .cuerpo =
                             "NO pudimos buscar la partida, al parecer tienes problemas con tu conexión "
                             "a internet!\n\nIntenta jugar otra vez!",
                         .etiqueta1 = "Entendido!",
                         .imagen = Gesto::Noqueado});
}

// The attempt's number is not sent; it only comes back in BusquedaFallida, to tell which attempt
// failed.
void Busqueda::intenta(int intento) {
    escenas_.ENTRAPARTIDA();
    const std::string direccion =
        app_.servermanager.directa("versus/partidamanager.php", solicitud(), 5s,
                                   [this, intento](const auto& evento) { callbackinterno(evento, intento); });
    app_.log(direccion);
}

// Bet and category are read from the record at each attempt, so a changed selection counts from
// the next one on. Who begins is drawn at random, as 1 or 2.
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

void Busqueda::callbackinterno(const platform::WebEvent& evento, int intento) const {
    if (!evento.ok()) return ocurre_(BusquedaFallida{.intento = intento});
    const auto respuesta = shell::leeBuscaPartida(evento.body);
    if (!respuesta) return;
    // A readable answer without a player is no failure: nobody suitable was waiting.
    if (!respuesta->hallado) return ocurre_(EsperaAlOponente{});
    const shell::JugadorEnEspera& hallado = *respuesta->hallado;
    app_.log("Encontramos partida");
    // Name and face are fixed values here. The opponent's own data replaces them in the session
    // when it arrives in Acuerdo::devuelvomisdatos.
    ocurre_(Hallado{.oponente = {.ganados = hallado.ganados,
                                 .perdidos = hallado.perdidos,
                                 .nombre = "Oponente",
                                 .usuario = hallado.idjugador,
                                 .push = hallado.push,
                                 .idmultiplayer = hallado.idmultiplayer,
                                 .caraseleccionada = kCaraSupuesta},
                    .idpartida = hallado.idpartida,
                    .categoria = hallado.categoria});
}

void Busqueda::reparte(const Hallado& hallado) const {
    // The category is the one that came with the opponent found, not the one selected on this
    // device.
    repartePalabra(app_, nuevaPartida(app_, hallado.oponente.usuario, hallado.idpartida, hallado.categoria),
                   [this](const DatosPartida& partida) {
                       // The player's own data is read when the word arrives, so it is current at
                       // the time of the deal.
                       ocurre_(Repartida{.partida = partida, .yo = sesion_.misDatos()});
                   });
}

void Busqueda::retira() const {
    app_.servermanager.directa("versus/purgepartida.php", {{"idjugador", sesion_.yo()}}, 3s,
                               [&app = app_](const platform::WebEvent& evento) {
                                   app.log(evento.ok() ? "purgado con exito" : "error mientras purgabamos");
                               });
}

}  // namespace online
