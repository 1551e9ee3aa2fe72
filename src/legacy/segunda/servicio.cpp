/*
 * Arranges second generation matches over the chat and reports them to the rest of the game
 * through callbacks. Whispers settle who plays whom, either after a random search or after
 * inviting a friend; messages in the match room then carry moves, surrenders and bubbles. `trato_`
 * holds the current deal and `esperado_` the one whispered answer that may move it forward. A deal
 * has to be adopted before anything is whispered about it or its room is joined, since both read
 * `trato_`. A searched match starts by whisper, an invited one when both players are counted in
 * the room.
 */
#include "legacy/segunda/servicio.hpp"

#include <algorithm>
#include <utility>

#include "common/account.hpp"
#include "common/reglas.hpp"
#include "common/text.hpp"

namespace legacy::segunda {
namespace {

using common::kFormaAntigua;
using common::Paquete;
using online::Codigo;
namespace campo = common::campo;
using online::kLobby;
using online::Lado;
using platform::ChatMessage;
using platform::ChatPeer;
using social::Notificacion;

// Long enough for a request that was under way to come back, and for its finder to deal.
constexpr Millis kTratoEnCamino = 8s;

}  // namespace

Servicio::Servicio(App& app, platform::Chat& chat, social::Notificaciones& notificaciones,
                   AvisosDelServicio avisos)
    : app_(app), chat_(chat), notificaciones_(notificaciones), avisos_(std::move(avisos)) {
    chat_.listen({
        .onConnect = [this] { alConectar(); },
        .onError =
            [this](const std::string& error) {
                app_.log("ERROR:" + error);
                avisos_.callback(false);
            },
        .onWhisper = [this](const ChatMessage& mensaje) { alSusurro(mensaje); },
        .onMessage = [this](const ChatMessage& mensaje) { alMensaje(mensaje); },
        .onClientList = [this](const auto& clientes, int total) { alContar(clientes, total); },
        .onJoined = [this](const ChatPeer&, const std::string& sala) { actualroom_ = sala; },
        .onLeft = [this](const ChatPeer& cliente, const std::string& sala) { alSalir(cliente, sala); },
    });
}

void Servicio::alConectar() {
    // A new connection is in no room yet, and its id is published before the game hears of it,
    // because others whisper to that id.
    actualroom_.clear();
    app_.log("Conectado con el id " + chat_.id());
    app_.servermanager.updateIdMultiplayer(chat_.id());
    avisos_.callback(true);
}

online::DatosJugador Servicio::misDatos() const {
    const Registro& Game = app_.Game;
    return {.ganados = Game.ganados,
            .perdidos = Game.perdidos,
            .nombre = Game.nombre,
            .usuario = yo(),
            .idmultiplayer = chat_.id(),
            .patibuleraseleccionada = Game.patibuleraseleccionada,
            .caraseleccionada = Game.caraseleccionada};
}

void Servicio::susurra(const std::string& idmultiplayer, const Paquete& paquete) {
    chat_.whisper(idmultiplayer, common::preparapaquete(paquete, kFormaAntigua));
}

// This only sends. The player's own moves and bubbles take effect in `alMensaje`, when they come
// in marked as his.
void Servicio::enviamensaje(const Paquete& paquete) {
    chat_.say(common::preparapaquete(paquete, kFormaAntigua));
}

void Servicio::muestraNubecita(const online::Nubecita& nubecita, bool propio) {
    notificaciones_.nuevo({.tipo = Notificacion::Tipo::Burbuja,
                           .titulo = nubecita.titulo,
                           .im = nubecita.im,
                           .propio = propio});
}

// ---- Arranging a match ----

void Servicio::buscapartida() {
    // Set before the request goes out, so that its answer finds the search open.
    busqueda_ = Busqueda::Abierta;
    app_.servermanager.directa("versus/partidamanager.php",
                               {{"solicitud", "buscapartida"},
                                {"tipo", "1"},
                                {"jugadoridmultiplayer", chat_.id()},
                                {"idjugador", yo()},
                                {"categoria", std::to_string(kCualquierCategoria)},
                                {"palabra", "palabra"},
                                {"turno", std::to_string(app_.random.between(1, 2))}},
                               5s, [this](const platform::WebEvent& evento) { callbackinterno(evento); });
}

// With an opponent in the answer, this side is the finder and deals. Without one the search stays
// open, and the deal may still come as a whisper from a later finder. An error is only logged, and
// an unreadable answer is dropped.
void Servicio::callbackinterno(const platform::WebEvent& evento) {
    if (!evento.ok()) return app_.log("error buscando partida");
    const auto respuesta = shell::leeBuscaPartida(evento.body);
    if (!respuesta || !admiteTrato()) return;
    const auto& hallado = respuesta->hallado;
    if (!hallado) return avisos_.multiplayerCallback(Evento::SinOponente);

    const auto trato = reparte(app_, {.usuario = hallado->idjugador, .idmultiplayer = hallado->idmultiplayer},
                               hallado->categoria, hallado->idpartida);
    if (!trato) return;
    // Adopted first, so that the expected answer is set before the whisper that calls for it.
    adopta(*trato, Codigo::DevuelvoMisDatos);
    susurra(paqueteDeTrato(Codigo::PasarMisDatos, misDatos(), trato_));
    entraEnLaSala();
}

void Servicio::purgapartida() {
    app_.servermanager.directa("versus/purgepartida.php", {{"idjugador", yo()}}, 3s);
    if (busqueda_ != Busqueda::Abierta) return;
    busqueda_ = Busqueda::Retirada;
    // An earlier timer must not cut this wait short. After withdrawing at 0 s, searching again and
    // withdrawing at 5 s, the first timer would end the second wait at 8 s instead of 13.
    finDeBusqueda_.cancel();
    finDeBusqueda_ = app_.plain.after(kTratoEnCamino, [this] {
        // A search opened in the meantime, or a deal adopted, has changed the state and is left
        // alone.
        if (busqueda_ == Busqueda::Retirada) busqueda_ = Busqueda::Ninguna;
    });
}

// Left standing at the game server, it would keep the next finder waiting in vain.
void Servicio::olvidaBusqueda() {
    if (busqueda_ == Busqueda::Abierta) purgapartida();
    // No waiting period is wanted here, so the withdrawn state set by `purgapartida` is
    // overwritten at once.
    busqueda_ = Busqueda::Ninguna;
}

// The friend's row already has all his details, so only his name is awaited as a yes. The room is
// not joined until then. The status is set last because `adopta` puts it back to the lobby.
void Servicio::retaamigo(const shell::FilaAmigo& amigo) {
    const auto trato = reparte(app_,
                               {.ganados = amigo.ganados,
                                .perdidos = amigo.perdidos,
                                .nombre = amigo.nombre,
                                .usuario = amigo.idlogueo,
                                .idmultiplayer = amigo.idmultiplayer},
                               kCualquierCategoria, "");
    if (!trato) return;
    adopta(*trato, Codigo::DevuelvoMiNombre);
    susurra(paqueteDeTrato(Codigo::InvitacionAJuego, misDatos(), trato_));
    estatusjuego = EstatusJuego::EsperandoAmigo;
}

// Drops whatever deal stood before, with its flags. An empty `esperado` means that no whispered
// answer can advance this one. Until `controlsalidaoponente_` is raised again, nobody's leaving
// counts.
void Servicio::adopta(Trato trato, std::optional<Codigo> esperado) {
    trato_ = std::move(trato);
    esperado_ = esperado;
    estatusjuego = EstatusJuego::EnLobby;
    busqueda_ = Busqueda::Ninguna;
    controlsalidaoponente_ = muerto_ = false;
}

// The two codes that open a deal are taken from anybody, if the deal can be read. Every other code
// counts only from the current opponent, known by his chat name.
void Servicio::alSusurro(const ChatMessage& mensaje) {
    const Paquete paquete = common::recibepaquete(mensaje.text, kFormaAntigua);
    const auto codigo = online::codigoDe(paquete);
    if (codigo == Codigo::PasarMisDatos) {
        const auto trato = leeTrato(app_, paquete, mensaje.from);
        if (trato && admiteTrato()) respondeAlTrato(*trato);
    } else if (codigo == Codigo::InvitacionAJuego) {
        if (const auto trato = leeTrato(app_, paquete, mensaje.from)) muestraInvitacion(*trato);
    } else if (codigo && mensaje.from.name == trato_.oponente.usuario) {
        alResponder(*codigo, paquete, mensaje.from);
    }
}

// The side that was found: it adopts the finder's deal, joins the room and then waits for the word
// to start.
void Servicio::respondeAlTrato(const Trato& trato) {
    adopta(trato, Codigo::IniciarPartida);
    entraEnLaSala();
    const Paquete respuesta = online::paqueteDeJugador(Codigo::DevuelvoMisDatos, misDatos())
                                  .pon(campo::kNCategoria, trato.partida.ncategoria)
                                  .pon(campo::kPalabra, trato.idpalabra);
    app_.manager.after(1000ms,
                       [this, respuesta, a = trato.oponente.idmultiplayer] { susurra(a, respuesta); });
}

void Servicio::muestraInvitacion(const Trato& trato) {
    // A value means yes and an empty optional means no. The deal is captured whole, as the answer
    // can come much later, and refusing leaves `trato_` untouched, so the refusal goes to the
    // address in the copy.
    const auto responde = [this, trato](std::optional<std::int64_t> entra) {
        if (entra) return acepta(trato);
        susurra(trato.oponente.idmultiplayer, online::control(Codigo::NoPuedoJugarAhora)
                                                  .pon(campo::kNombre, app_.Game.nombre)
                                                  .pon(campo::kIdUsuario, yo()));
    };
    notificaciones_.nuevo({.tipo = Notificacion::Tipo::Invitacion,
                           .titulo = "Ven a Jugar!",
                           .texto = "Te estoy esperando para jugar una partida!",
                           .nombre = trato.oponente.nombre,
                           .usuario = trato.oponente.usuario,
                           .callback = responde});
}

void Servicio::acepta(const Trato& trato) {
    // Must come before `adopta`, which marks the search as ended: after that an open search would
    // no longer be withdrawn at the server.
    olvidaBusqueda();
    avisos_.multiplayerCallback(Evento::Aceptada);
    // Nothing more is expected by whisper; `alContar` starts this match.
    adopta(trato, std::nullopt);
    susurra(online::control(Codigo::DevuelvoMiNombre).pon(campo::kNombre, app_.Game.nombre));
    avisos_.multiplayerCallback(Evento::Despeja);
    entraEnLaSala();
    // Set after `adopta`, which resets it. `alContar` starts the match only in this status.
    estatusjuego = EstatusJuego::EsperandoAmigo;
}

void Servicio::alResponder(Codigo codigo, const Paquete& paquete, const ChatPeer& remitente) {
    switch (codigo) {
        case Codigo::DevuelvoMisDatos: return devuelvomisdatos(paquete, remitente);
        case Codigo::IniciarPartida: return iniciarpartida();
        case Codigo::DevuelvoMiNombre: return devuelvominombre(paquete);
        case Codigo::NoPuedoJugarAhora: return nopuedojugarahora();
        // The opponent saw this player leave the room. `alSalir` uses it to tell one's own drop
        // from his.
        case Codigo::Muerto: muerto_ = true; return;
        case Codigo::GameMove: return app_.log("gamemove");
        default: return;
    }
}

// Uses up the expected step, so the same whisper arriving twice, or out of turn, advances nothing.
bool Servicio::tocaba(Codigo paso) {
    if (esperado_ != paso) return false;
    esperado_.reset();
    return true;
}

void Servicio::devuelvomisdatos(const Paquete& paquete, const ChatPeer& remitente) {
    const auto oponente = online::leeJugador(paquete, remitente);
    // The packet is read first, so an unreadable one doesn't use up the step and a good one can
    // still follow.
    if (!oponente || !tocaba(Codigo::DevuelvoMisDatos)) return;
    trato_.oponente = *oponente;
    susurra(online::control(Codigo::IniciarPartida));
    empieza();
}

void Servicio::iniciarpartida() {
    if (tocaba(Codigo::IniciarPartida)) empieza();
}

// Also after CANCELAR, of which the friend knows nothing: he is in the room already.
void Servicio::devuelvominombre(const Paquete& paquete) {
    if (!tocaba(Codigo::DevuelvoMiNombre)) return;
    olvidaBusqueda();
    // The name comes from the other device, so it is cut to the longest one allowed.
    trato_.oponente.nombre = common::prefix(paquete.texto(campo::kNombre), common::kLongestName);
    estatusjuego = EstatusJuego::EsperandoAmigo;
    controlsalidaoponente_ = true;
    entraEnLaSala();
}

void Servicio::nopuedojugarahora() {
    if (!tocaba(Codigo::DevuelvoMiNombre)) return;
    muestraNubecita({.titulo = "No Puedo!"}, false);
    // The bubble is shown in any case, but the event is for a player who is still waiting, not for
    // one who has moved on.
    if (estatusjuego == EstatusJuego::EsperandoAmigo) avisos_.multiplayerCallback(Evento::OponenteSeFue);
}

void Servicio::empieza() {
    muerto_ = false;
    controlsalidaoponente_ = true;
    avisos_.multiplayerCallback(Evento::Empieza);
}

// ---- Rooms ----

void Servicio::entraEnLaSala() {
    // A return to the lobby still pending would pull the player out of the match room up to a
    // second later.
    vueltaAlLobby_.cancel();
    chat_.joinRoom(trato_.partida.roompartida);
}

void Servicio::entralobby() {
    estatusjuego = EstatusJuego::EnLobby;
    // Written at once, ahead of the real move, so that a count arriving in between is no longer
    // taken for the match room.
    actualroom_ = kLobby;
    vueltaAlLobby_.cancel();
    vueltaAlLobby_ = app_.manager.after(1000ms, [this] {
        // The connection may have been lost during the second of waiting.
        if (conectado()) chat_.joinRoom(std::string(kLobby));
    });
}

void Servicio::regresaLobby() {
    controlsalidaoponente_ = false;
    chat_.joinRoom(std::string(kLobby));
}

// Outside any room the list is of the whole server, which may just as well hold two.
void Servicio::alContar(const std::vector<ChatPeer>& clientes, int total) {
    if (total != 2 || actualroom_.empty() || actualroom_ != trato_.partida.roompartida) return;
    if (std::ranges::count(clientes, trato_.oponente.usuario, &ChatPeer::name) == 0) return;
    controlsalidaoponente_ = true;
    if (estatusjuego == EstatusJuego::EsperandoAmigo) empieza();
}

// Anybody can join a room, so only the two players are heard in it.
void Servicio::alMensaje(const ChatMessage& mensaje) {
    const bool propio = mensaje.from.name == yo();
    if (mensaje.room != trato_.partida.roompartida) return;
    if (!propio && mensaje.from.name != trato_.oponente.usuario) return;

    const Paquete paquete = common::recibepaquete(mensaje.text, kFormaAntigua);
    const Lado quien = propio ? Lado::Yo : Lado::Oponente;
    // Packets without this mark can only be bubbles. With it, a surrender is tried first and then
    // a move, which is read against the number of tiles in the word.
    if (!paquete.cierto(campo::kUpdating)) {
        if (paquete.cierto(campo::kNubecita)) muestraNubecita(online::leeNubecita(paquete), propio);
    } else if (online::esRendicion(paquete)) {
        avisos_.rendicion(quien);
    } else if (const auto jugada = online::leeJugada(paquete, online::cuentaFichas(trato_.partida.palabra))) {
        avisos_.jugada(*jugada, quien);
    }
}

// Counts only the opponent leaving the match room once he is known to be there. What it means
// depends on the status: after the end he has gone, and during play it is either this player's own
// drop, if he announced it, or his abandonment. In any other status nothing is reported, but the
// player still returns to the lobby.
void Servicio::alSalir(const ChatPeer& cliente, const std::string& sala) {
    if (!controlsalidaoponente_ || sala != trato_.partida.roompartida) return;
    if (cliente.name != trato_.oponente.usuario) return;

    if (estatusjuego == EstatusJuego::Finalizada) {
        avisos_.multiplayerCallback(Evento::OponenteSeFue);
    } else if (estatusjuego == EstatusJuego::EnPartida && muerto_) {
        avisos_.multiplayerCallback(Evento::Mori);
    } else if (estatusjuego == EstatusJuego::EnPartida) {
        // The address is emptied as it is used, so this is the last whisper sent to it under this
        // deal.
        susurra(std::exchange(trato_.oponente.idmultiplayer, {}), online::control(Codigo::Muerto));
        avisos_.multiplayerCallback(Evento::OponenteAbandono);
    }
    regresaLobby();
}

}  // namespace legacy::segunda
