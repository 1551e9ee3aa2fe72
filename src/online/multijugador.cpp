/*
 * Joins the chat server, the screens and the state of the match. What comes in turns into an
 * event, here or in the part that handles it; the session answers an event with effects, and
 * ejecuta hands each effect to the part that carries it out. Chat messages are first sorted by
 * sender: onControl takes those with a code, onMessage the moves and bubbles. The board's turn has
 * a way of its own, enElTurno, which returns the board's effects to the caller instead of carrying
 * them out.
 */
#include "online/multijugador.hpp"

namespace online {
namespace {

using Tipo = social::Notificacion::Tipo;

namespace campo = common::campo;

// A user with no entry counts as not muted, and so does one whose entry is false. Looking with
// find adds no entry for the asking.
bool silenciado(const Registro& Game, const std::string& usuario) {
    const auto entrada = Game.usuariossilenciados.find(usuario);
    return entrada != Game.usuariossilenciados.end() && entrada->second;
}

// Who will find this player or invite him cannot be foreseen; all else must come from his opponent.
bool valeDeCualquiera(Codigo codigo) {
    // A cancellation has to pass as well: its sender may be an inviter whom this player has not
    // accepted, and so not his opponent.
    return codigo == Codigo::PasarMisDatos || codigo == Codigo::InvitacionAJuego ||
           codigo == Codigo::NotificarCancelacion;
}

}  // namespace

Multijugador::Multijugador(App& app, social::Notificaciones& notificaciones)
    : app_(app), notificaciones_(notificaciones) {
    // The handlers hold `this`, so this object must outlive their use by the chat. Whispers and
    // room messages share one path, and their senders are judged alike.
    app.plataforma.chat->listen({
        .onConnect = [this] { sesion_.onConnect(); },
        .onClosed = [this] { sesion_.onClosed(); },
        .onError = [&app](const std::string& error) { app.log("ERROR:" + error); },
        .onWhisper = [this](const auto& mensaje) { onWhisper(mensaje); },
        .onMessage = [this](const auto& mensaje) { onWhisper(mensaje); },
        .onClientList = [this](const auto&, int total) { onClientList(total); },
    });
}

// ---- The state and what it asks for ----

void Multijugador::ocurre(const Evento& evento) {
    // Effects are carried out in the order in which the transition lists them.
    for (const Efecto& efecto : sesion_.ocurre(evento)) ejecuta(efecto);
}

void Multijugador::ejecuta(const Efecto& efecto) {
    namespace e = efecto;
    // The visit must cover every alternative of Efecto: a new effect without a handler here does
    // not compile.
    std::visit(
        Visita{
            [this](const e::Envia& envio) { sesion_.envia(envio.a, envio.paquete); },
            [this](const e::Reparte& reparto) { sesion_.reparte(reparto.codigo); },
            [this](const e::AbreLobby& lobby) { abreLobby(lobby.desdeElMenu); },
            [this](const e::AbreAntesala&) { escenas_.ENTRAPARTIDA(); },
            [this](const e::Texto& texto) { escenas_.actualizaTexto(texto.texto, texto.cancelaAviso); },
            [this](const e::PideOponente& pide) { busqueda_.intenta(pide.intento); },
            [this](const e::RetiraBusqueda&) { busqueda_.retira(); },
            [this](const e::PidePalabra& pide) { busqueda_.reparte(pide.hallado); },
            [this](const e::TiraRevancha&) { revancha_.tiraRevancha(); },
            [this](const e::TomaLaPantalla&) { escenas_.tomaLaPantalla(); },
            [this](const e::Reconfirma& caja) { invitaciones_.reconfirma(caja.invitacion); },
            [this](const e::Empieza&) {
                // The queue is cleared before the card goes up. Moves that the opponent sends
                // while this player's card is still showing belong to the new match, and clearing
                // any later could lose them.
                jugadas_.olvida();
                escenas_.actualizaTexto("Preparando Partida");
                escenas_.PREVIEWPARTIDA();
                salida_.controlSalida();
            },
            [this](const e::Termina& fin) { jugadas_.termina(fin.ganador); },
            [this](const e::LimpiaGrupo&) { escenas_.LimpiaGrupo(); },
            [this](const e::AguardaReparto& aguarda) { revancha_.aguardaReparto(aguarda.vez); },
            [this](const e::QuitaControl&) { salida_.QuitaControl(); },
            [this](const e::OcultaRevancha&) { escenas_.ocultaRevancha(); },
            [this](const e::Gana&) { salida_.ganaPorAbandono(); },
            [this](const e::AnotaVictoria&) { jugadas_.AnotaVictoria(); },
            [this](const e::Aborta&) { salida_.partidaAbortada(); },
            [this](const e::Pierde&) { salida_.Mori(); },
            [this](const e::Vigila&) { salida_.controlSalida(); },
            [this](const e::MuestraInvitacion& muestra) {
                invitaciones_.muestra(muestra.invitacion, muestra.remitente);
            },
            [this](const e::QuitaInvitacion& quita) { invitaciones_.quita(quita.de); },
            // The board asks for these itself, and has them back from `enElTurno`.
            [](const e::DelTablero&) {},
        },
        efecto);
}

// Splits the answer to a turn event: what concerns the board goes back to it as the return value,
// and any other effect is carried out at once, before the board sees its list.
std::vector<EfectoDelTurno> Multijugador::enElTurno(const EventoDelTurno& evento) {
    std::vector<EfectoDelTurno> delTablero;
    for (const Efecto& efecto : sesion_.ocurre(EnElTurno{evento})) {
        if (const auto* del = std::get_if<efecto::DelTablero>(&efecto)) {
            delTablero.push_back(del->efecto);
        } else {
            ejecuta(efecto);
        }
    }
    return delTablero;
}

void Multijugador::abreLobby(bool desdeElMenu) {
    if (desdeElMenu) return escenas_.abre();
    escenas_.ENTRALOBBY();
}

// ---- From the screens ----

Ordenes Multijugador::ordenes() {
    // These orders hold `this` as well, so the screens may call them only while this object lives.
    return {
        .alLobby = [this] { ocurre(AlLobby{}); },
        .buscapartida = [this] { busqueda_.buscapartida(); },
        .JuegaConAmigo = [this](const shell::FilaAmigo& amigo) { invitaciones_.JuegaConAmigo(amigo); },
        .cancela = [this] { ocurre(Cancela{.yo = sesion_.yo()}); },
        .alAbrirTablero = [this] { jugadas_.alAbrirTablero(); },
        .tablero = {.jugada = [this](const PaqueteJugada& jugada) { jugadas_.teclasCallBack(jugada); },
                    .merindo = [this] { jugadas_.merindo(); },
                    .nubecita = [this](const Nubecita& nubecita) { jugadas_.teclasCallBack(nubecita); },
                    .turno = {.mueve = [this](const EventoDelTurno& evento) { return enElTurno(evento); },
                              .lee = [this] { return sesion_.turno(); }}},
        .resultado = {.revancha = [this] { ocurre(PideRevancha{}); },
                      .lobby = [this] { revancha_.NoSolicitoRevancha(); }},
    };
}

// ---- From the chat server ----

void Multijugador::onWhisper(const platform::ChatMessage& mensaje) {
    const Paquete paquete = common::recibepaquete(mensaje.text);
    const bool delOponente = sesion_.esOponente(mensaje.from);
    // A packet with a code is never tried as a move or a bubble, even when the code is unknown or
    // the sender may not use it; it is then dropped.
    if (paquete.tiene(campo::kCodigo)) {
        const auto codigo = codigoDe(paquete);
        if (codigo && (delOponente || valeDeCualquiera(*codigo))) onControl(*codigo, paquete, mensaje.from);
    } else if (delOponente) {
        onMessage(paquete, Lado::Oponente);
    } else if (mensaje.from.name == sesion_.yo()) {
        // The echo of what this player sent, known by his user id. A packet without a code from
        // anyone else is ignored.
        onMessage(paquete, Lado::Yo);
    }
}

void Multijugador::onControl(Codigo codigo, const Paquete& paquete, const platform::ChatPeer& remitente) {
    switch (codigo) {
        case Codigo::PasarMisDatos:
            // A packet that does not read as a deal raises no event. The player's data and coins
            // travel in the event because transita is pure and cannot look them up.
            if (const auto reparto = leeReparto(paquete, remitente, sesion_.yo()))
                ocurre(Trato{.reparto = *reparto, .yo = sesion_.misDatos(), .coronas = app_.Game.coronas});
            return;
        case Codigo::DevuelvoMisDatos:
            if (const auto oponente = leeJugador(paquete, remitente)) ocurre(Devuelto{.oponente = *oponente});
            return;
        case Codigo::IniciarPartida: return ocurre(Iniciar{});

        case Codigo::Alive:
            // The chat id here is this player's own, for the answer; in StillAlive below it is the
            // one that the packet brings.
            return ocurre(Alive{.roompartida = paquete.texto(campo::kRoomPartida), .miid = sesion_.miid()});
        case Codigo::StillAlive:
            return ocurre(
                StillAlive{.miid = paquete.texto(campo::kMiId), .room = paquete.texto(campo::kRoom)});
        case Codigo::Muerto:
            // A packet that names no room gives nullopt rather than an empty text, so the
            // transition can tell the two apart.
            return ocurre(Muerto{.abortada = paquete.cierto(campo::kAbortada),
                                 .roompartida = paquete.tiene(campo::kRoomPartida)
                                                    ? std::optional(paquete.texto(campo::kRoomPartida))
                                                    : std::nullopt});
        case Codigo::DevuelvoMiNombre: return ocurre(VigilaSiHayPartida{});

        case Codigo::InvitacionAJuego:
            if (const auto invitacion = leeReparto(paquete, remitente, sesion_.yo())) {
                // A muted inviter's invitation still raises the event, with the flag set, and the
                // transition decides what comes of it. Muting goes by user id, while `remitente`
                // is the chat id to answer.
                ocurre(LlegaInvitacion{.invitacion = *invitacion,
                                       .remitente = remitente.id,
                                       .silenciado = silenciado(app_.Game, remitente.name)});
            }
            return;
        // Goes through invitaciones_ rather than straight to ocurre, since a bubble comes before
        // the event.
        case Codigo::NoPuedoJugarAhora: return invitaciones_.nopuedojugarahora(remitente);
        case Codigo::NotificarCancelacion:
            return ocurre(
                InvitacionRetirada{.de = remitente.name, .usuario = paquete.texto(campo::kUsuario)});
        case Codigo::EstatusComunicacion:
            return ocurre(InvitacionEntregada{.comunicacion = paquete.entero(campo::kComunicacion)});

        case Codigo::CoronasRecargadas: return coronasrecargadas();
        // Nothing to do for these codes. With each code named and no default, a compiler that
        // checks switches can point out a new one left unhandled.
        case Codigo::GameMove:
        case Codigo::GameTxt:
        case Codigo::GameDecision: return;
    }
}

void Multijugador::onMessage(const Paquete& paquete, Lado quien) {
    // Tested first, and for the opponent alone: the echo of this player's own surrender must not
    // count as the other's.
    if (quien == Lado::Oponente && esRendicion(paquete)) return ocurre(Rendicion{});
    // A packet marked both as a move and as a bubble is taken as a move only.
    if (paquete.cierto(campo::kUpdating)) return jugadas_.recibe(paquete, quien);
    if (paquete.cierto(campo::kNubecita)) onNubecita(leeNubecita(paquete), quien);
}

void Multijugador::onNubecita(const Nubecita& nubecita, Lado quien) {
    const bool propio = quien == Lado::Yo;
    // This player's own goodbye and rematch bubbles stop here: they are not shown, and their echo
    // raises no event as if the opponent had spoken. His other bubbles are shown, marked as his.
    if (propio && (nubecita.salir || nubecita.revancha)) return;
    notificaciones_.nuevo(
        {.tipo = Tipo::Burbuja, .titulo = nubecita.titulo, .im = nubecita.im, .propio = propio});
    // Leaving goes before a rematch: a bubble that carries both marks raises only BurbujaDeSalida.
    if (nubecita.salir) return ocurre(BurbujaDeSalida{});
    if (nubecita.revancha) ocurre(BurbujaDeRevancha{.titulo = nubecita.titulo});
}

void Multijugador::onClientList(int totalclientes) {
    // Stored whether or not there is a lobby, and before the lobby refreshes, as that call is
    // given no number.
    app_.Game.jugadoresenlasala = totalclientes;
    if (Lobby* const lobby = escenas_.lobby()) lobby->actualizatotalconectados();
    // Two is this player and one other. Any other total, 1 or 3 for example, changes the count and
    // raises no event.
    if (totalclientes == 2) ocurre(VigilaSiHayPartida{});
}

// Only tells the player, and changes no balance. The word comes from the winner's game, once the
// server has answered its report with more than 0 in AnotaVictoria.
void Multijugador::coronasrecargadas() {
    notificaciones_.nuevo({.tipo = Tipo::Sistema,
                           .texto = "Hemos recargado tus coronas, ahora continúa jugando, Ánimo!",
                           .nombre = "Mensaje de Sistema",
                           .usuario = "0"});
}

}  // namespace online
