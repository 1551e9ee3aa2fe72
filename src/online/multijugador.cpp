#include "online/multijugador.hpp"

namespace online {
namespace {

using Tipo = social::Notificacion::Tipo;

// Who will find this player or invite him cannot be foreseen; all else must come from his opponent.
bool valeDeCualquiera(Codigo codigo) {
    return codigo == Codigo::PasarMisDatos || codigo == Codigo::InvitacionAJuego ||
           codigo == Codigo::NotificarCancelacion;
}

}  // namespace

Multijugador::Multijugador(App& app, social::Notificaciones& notificaciones)
    : app_(app), notificaciones_(notificaciones) {
    app.plataforma.chat->listen({
        .onConnect = [this] { sesion_.onConnect(); },
        .onClosed = [this] { sesion_.onClosed(); },
        .onError = [&app](const std::string& error) { app.log("ERROR:" + error); },
        .onWhisper = [this](const auto& mensaje) { onWhisper(mensaje); },
        .onMessage = [this](const auto& mensaje) { onWhisper(mensaje); },
        .onClientList = [this](const auto&, int total) { onClientList(total); },
    });
}

// ---- From the screens ----

Ordenes Multijugador::ordenes() {
    return {
        .buscapartida = [this] { busqueda_.buscapartida(); },
        .JuegaConAmigo = [this](const shell::FilaAmigo& amigo) { invitaciones_.JuegaConAmigo(amigo); },
        .cancela = [this] { cancelaLaEspera(); },
        .alAbrirTablero = [this] { jugadas_.alAbrirTablero(); },
        .tablero = {.jugada = [this](const PaqueteJugada& jugada) { jugadas_.teclasCallBack(jugada); },
                    .merindo = [this] { jugadas_.merindo(); },
                    .nubecita = [this](const Nubecita& nubecita) { jugadas_.teclasCallBack(nubecita); }},
        .resultado = {.revancha = [this] { revancha_.SolicitoRevancha(); },
                      .lobby = [this] { revancha_.NoSolicitoRevancha(); }},
    };
}

void Multijugador::cancelaLaEspera() {
    busqueda_.retira();
    fases_.ENTRALOBBY();
    invitaciones_.NotificaCancelacion();
}

// ---- From the chat server ----

void Multijugador::onWhisper(const platform::ChatMessage& mensaje) {
    const Paquete paquete = common::recibepaquete(mensaje.text);
    const bool delOponente = sesion_.esOponente(mensaje.from);
    if (paquete.tiene("codigo")) {
        const auto codigo = codigoDe(paquete);
        if (codigo && (delOponente || valeDeCualquiera(*codigo))) onControl(*codigo, paquete, mensaje.from);
    } else if (delOponente) {
        onMessage(paquete, Lado::Oponente);
    } else if (mensaje.from.name == sesion_.yo()) {
        onMessage(paquete, Lado::Yo);
    }
}

void Multijugador::onControl(Codigo codigo, const Paquete& paquete, const platform::ChatPeer& remitente) {
    switch (codigo) {
        case Codigo::PasarMisDatos: return acuerdo_.pasarmisdatos(paquete, remitente);
        case Codigo::DevuelvoMisDatos: return acuerdo_.devuelvomisdatos(paquete, remitente);
        case Codigo::IniciarPartida: return acuerdo_.iniciarpartida();

        case Codigo::Alive: return salida_.alive(paquete);
        case Codigo::StillAlive: return salida_.stillalive(paquete);
        case Codigo::Muerto: return salida_.muerto(paquete);
        case Codigo::DevuelvoMiNombre: return vigilaSiHayPartida();

        case Codigo::InvitacionAJuego: return invitaciones_.invitacionajuego(paquete, remitente);
        case Codigo::NoPuedoJugarAhora: return invitaciones_.nopuedojugarahora();
        case Codigo::NotificarCancelacion: return invitaciones_.notificarcancelacion(paquete, remitente);
        case Codigo::EstatusComunicacion: return invitaciones_.estatuscomunicacion(paquete);

        case Codigo::CoronasRecargadas: return coronasrecargadas();
        case Codigo::GameMove:
        case Codigo::GameTxt:
        case Codigo::GameDecision: return;
    }
}

void Multijugador::onMessage(const Paquete& paquete, Lado quien) {
    if (quien == Lado::Oponente && esRendicion(paquete)) return salida_.OponenteAbandono();
    if (paquete.cierto("updating")) return jugadas_.recibe(paquete, quien);
    if (paquete.cierto("nubecita")) onNubecita(leeNubecita(paquete), quien);
}

void Multijugador::onNubecita(const Nubecita& nubecita, Lado quien) {
    const bool propio = quien == Lado::Yo;
    if (propio && (nubecita.salir || nubecita.revancha)) return;
    notificaciones_.nuevo(
        {.tipo = Tipo::Burbuja, .titulo = nubecita.titulo, .im = nubecita.im, .propio = propio});

    // Either only has a meaning once the match is decided; before, it would call off the watch.
    const EstatusJuego estatus = sesion_.estatusjuego;
    if (estatus != EstatusJuego::Finalizada && estatus != EstatusJuego::RevanchaPedida) return;
    if (nubecita.salir) return salida_.oponenteSeFue();
    if (nubecita.revancha) revancha_.recibe(nubecita);
}

void Multijugador::onClientList(int totalclientes) {
    app_.Game.jugadoresenlasala = totalclientes;
    if (Lobby* const lobby = fases_.lobby()) lobby->actualizatotalconectados();
    if (totalclientes == 2) vigilaSiHayPartida();
}

void Multijugador::vigilaSiHayPartida() {
    if (sesion_.actualroom != kLobby) salida_.controlSalida();
}

void Multijugador::coronasrecargadas() {
    notificaciones_.nuevo({.tipo = Tipo::Sistema,
                           .texto = "Hemos recargado tus coronas, ahora continúa jugando, Ánimo!",
                           .nombre = "Mensaje de Sistema",
                           .usuario = "0"});
}

}  // namespace online
