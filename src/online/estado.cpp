/*
 * Decides what an online match does next, as a pure function: a state and an event go in, and a
 * new state and an ordered list of effects come out. Nothing is sent, drawn or timed here; the
 * caller carries the effects out in their order. transita picks the overload of en for the event,
 * and each overload first checks that the phase awaits it, or else hands the state back through
 * quieto. A random match takes three messages: the finder deals, the other returns his data, and
 * the finder starts. An invitation needs only the deal and the start.
 */
#include "online/estado.hpp"

#include <array>

namespace online {
namespace {

using Paso = Decidida::Revancha;
using Origen = Esperando::Origen;
namespace campo = common::campo;

// Requests in one search, the first included.
constexpr int kIntentos = 3;

// Null when the state is in another phase. The pointer looks into estado.fase, so it must not be
// used after the phase is assigned or the state moved.
template <class F>
const F* es(const Estado& estado) {
    return std::get_if<F>(&estado.fase);
}

// Ids are numbers of any length.
bool esMenor(const std::string& id, const std::string& otro) {
    // A shorter number is the smaller one, so "99" comes before "100", which a plain text
    // comparison would turn round. This holds for ids without leading zeros.
    return id.size() != otro.size() ? id.size() < otro.size() : id < otro;
}

// An event that the phase does not await.
Transicion quieto(Estado estado) {
    return {.estado = std::move(estado), .efectos = {}, .atendido = false};
}

efecto::Envia alOponente(const Estado& estado, Paquete paquete) {
    return {.a = estado.data.oponente.idmultiplayer, .paquete = std::move(paquete)};
}

// Takes the room from the match data, so a message about a match must be built before alLobby or a
// new deal overwrites that room.
efecto::Envia conSala(const Estado& estado, Paquete paquete) {
    return alOponente(estado, paquete.pon(campo::kRoomPartida, estado.data.partida.roompartida));
}

efecto::Envia burbuja(const Estado& estado, const Nubecita& nubecita) {
    return conSala(estado, paqueteDe(nubecita));
}

// A new wait for a deal; the end of any earlier one no longer counts.
efecto::AguardaReparto aguarda(Estado& estado) {
    return {.vez = ++estado.esperas};
}

// Puts both room fields back to the lobby but keeps the players and the rest of the match data.
// The effects in antes come before the one that opens the lobby.
Transicion alLobby(Estado estado, std::vector<Efecto> antes = {}, bool desdeElMenu = false) {
    estado.fase = EnLobby{};
    estado.actualroom = estado.data.partida.roompartida = kLobby;
    estado.mensajescomunes = true;
    antes.emplace_back(efecto::AbreLobby{.desdeElMenu = desdeElMenu});
    return {.estado = std::move(estado), .efectos = std::move(antes)};
}

// The card opens on both sides, and from then on this game answers the match's keep-alive.
Transicion empieza(Estado estado, std::vector<Efecto> antes = {}) {
    // The turn starts afresh from the answer of the match in estado.data, so the data must be
    // complete before this call.
    estado.fase = Jugando{.turno = Turno(estado.data.partida.palabra)};
    estado.actualroom = estado.data.partida.roompartida;
    antes.emplace_back(efecto::Empieza{});
    return {.estado = std::move(estado), .efectos = std::move(antes)};
}

// The result screen is gone on the side that has answered a rematch, and has only the deal to wait for.
bool sinPantalla(const Estado& estado) {
    // On this side the wait has two stages: first for the other's deal, then, once it has been
    // answered, for his start.
    if (const auto* decidida = es<Decidida>(estado)) return decidida->revancha == Paso::ReparteEl;
    const auto* esperando = es<Esperando>(estado);
    return esperando && esperando->respuesta == Codigo::IniciarPartida &&
           esperando->origen == Origen::Revancha;
}

// A deal made in the lobby that the player leaves for another match: the found player is told so.
std::optional<efecto::Envia> retiraElReparto(const Estado& estado) {
    const auto* esperando = es<Esperando>(estado);
    if (!esperando || !esperando->enElLobby) return std::nullopt;
    return conSala(estado,
                   control(Codigo::NotificarCancelacion).pon(campo::kUsuario, estado.data.yo.usuario));
}

// A search or an invitation starts from the lobby, or from a deal made there, which it withdraws first.
// Nothing when the phase starts neither.
std::optional<std::vector<Efecto>> antesDeOtraPartida(const Estado& estado) {
    // An empty list and nullopt differ: the first means go ahead with nothing to withdraw, the
    // second means that the phase forbids it.
    const auto retirada = retiraElReparto(estado);
    if (!es<EnLobby>(estado) && !es<Repartiendo>(estado) && !retirada) return std::nullopt;
    std::vector<Efecto> efectos;
    if (retirada) efectos.emplace_back(*retirada);
    return efectos;
}

// One result moves two counters: a victory adds one to this player's wins and one to the
// opponent's losses, a defeat the reverse.
void sumaResultado(partidaDAT& data) {
    const bool gane = data.partida.resultado == Resultado::Victoria;
    ++(gane ? data.yo : data.oponente).ganados;
    ++(gane ? data.oponente : data.yo).perdidos;
}

// ---- Arranging a match ----

Transicion en(Estado estado, const AlLobby& evento) {
    // Accepted in each phase, so the way back to the lobby is never refused.
    return alLobby(std::move(estado), {}, evento.desdeElMenu);
}

Transicion en(Estado estado, const Busca&) {
    // Worked out before the phase changes, because the withdrawal is read from the phase that is
    // being left.
    auto efectos = antesDeOtraPartida(estado);
    if (!efectos) return quieto(std::move(estado));
    efectos->emplace_back(efecto::PideOponente{.intento = 1});
    estado.fase = Buscando{};
    return {.estado = std::move(estado), .efectos = std::move(*efectos)};
}

Transicion en(Estado estado, const BusquedaFallida& evento) {
    if (!es<Buscando>(estado)) return quieto(std::move(estado));
    std::vector<Efecto> efectos{efecto::Texto{"Error buscando partida, reintentando..."}};
    // With three attempts, failures 1 and 2 ask again as 2 and 3; failure 3 gives up. The last
    // failure emits both texts, and the second has the final word.
    if (evento.intento < kIntentos) {
        efectos.emplace_back(efecto::PideOponente{.intento = evento.intento + 1});
    } else {
        // Only the phase goes back. No effect opens the lobby here, so the error text is not swept
        // away by a new screen.
        estado.fase = EnLobby{};
        efectos.emplace_back(efecto::Texto{"ERROR: Verifica tu conexión e intenta nuevamente!"});
    }
    return {.estado = std::move(estado), .efectos = std::move(efectos)};
}

Transicion en(Estado estado, const EsperaAlOponente&) {
    if (!es<Buscando>(estado)) return quieto(std::move(estado));
    return {.estado = std::move(estado), .efectos = {efecto::Texto{"Esperando al Oponente"}}};
}

// Also after CANCELAR: the player who was found has no search left, and would wait in vain.
Transicion en(Estado estado, const Hallado& evento) {
    if (!es<Buscando>(estado) && !es<EnLobby>(estado)) return quieto(std::move(estado));
    // The right side is evaluated before the assignment, so enElLobby still tells of the old
    // phase: true when the search had already ended.
    estado.fase = Repartiendo{.oponente = evento.oponente, .enElLobby = es<EnLobby>(estado) != nullptr};
    return {.estado = std::move(estado), .efectos = {efecto::PidePalabra{.hallado = evento}}};
}

// The deal is ready, either for a player just found or for a rematch that this side deals. Both
// send it and then wait for the other's data; any other phase drops it.
Transicion en(Estado estado, const Repartida& evento) {
    Origen origen = Origen::Busqueda;
    std::vector<Efecto> efectos{efecto::Reparte{Codigo::PasarMisDatos}};
    bool enElLobby = false;
    if (const auto* repartiendo = es<Repartiendo>(estado)) {
        // A new opponent replaces all the match data. He was kept in the phase since Hallado and
        // is read here before the phase is overwritten.
        estado.data = {.partida = evento.partida, .oponente = repartiendo->oponente, .yo = evento.yo};
        // The lobby waits for his answer no longer than a rematch waits for its deal.
        enElLobby = repartiendo->enElLobby;
        if (enElLobby) efectos.emplace_back(aguarda(estado));
    } else if (const auto* decidida = es<Decidida>(estado);
               decidida && decidida->revancha == Paso::RepartoYo) {
        // The finished match must be counted first: the next line replaces the match that holds
        // its result. The players' records stay and carry the new totals into the rematch.
        sumaResultado(estado.data);
        estado.data.partida = evento.partida;
        origen = Origen::Revancha;
    } else {
        return quieto(std::move(estado));
    }
    // The room stays the lobby's in actualroom until the match really starts, so keep-alive
    // questions are not answered during this wait.
    estado.fase = Esperando{.respuesta = Codigo::DevuelvoMisDatos, .origen = origen, .enElLobby = enElLobby};
    return {.estado = std::move(estado), .efectos = std::move(efectos)};
}

Transicion en(Estado estado, const Invita& evento) {
    // Before the data changes: a withdrawal has to go to the earlier opponent with the earlier
    // room, not to the friend now invited.
    auto efectos = antesDeOtraPartida(estado);
    if (!efectos) return quieto(std::move(estado));
    estado.data = {.partida = evento.partida, .oponente = evento.oponente, .yo = evento.yo};
    // The wait is for the start itself, since a friend who accepts already holds all the data that
    // he needs from the invitation.
    estado.fase = Esperando{.respuesta = Codigo::IniciarPartida, .origen = Origen::Invitacion};
    efectos->insert(efectos->end(), {efecto::Reparte{Codigo::InvitacionAJuego}, efecto::AbreAntesala{},
                                     efecto::Texto{"Esperando a " + evento.oponente.nombre}});
    return {.estado = std::move(estado), .efectos = std::move(*efectos)};
}

Transicion en(Estado estado, const Cancela& evento) {
    // Read before the state is moved away. The opponent survives alLobby, so the notice below can
    // still be addressed to him.
    const bool habiaOponente = !estado.data.oponente.idmultiplayer.empty();
    Transicion t = alLobby(std::move(estado), {efecto::RetiraBusqueda{}});
    if (habiaOponente) {
        t.efectos.emplace_back(
            conSala(t.estado, control(Codigo::NotificarCancelacion).pon(campo::kUsuario, evento.yo)));
    }
    return t;
}

// A deal is answered without asking the player, so it must be one that he has asked for.
std::optional<Origen> admite(const Estado& estado, const Trato& trato) {
    const Reparto& reparto = trato.reparto;
    // A stake equal to the crowns is still affordable: 500 against 500 passes, 501 does not.
    const bool alcanza = reparto.partida.apuesta <= trato.coronas;
    // While searching, any opponent will do as long as the stake can be paid.
    if (es<Buscando>(estado)) return alcanza ? std::optional(Origen::Busqueda) : std::nullopt;

    const bool mismoOponente = reparto.jugador.usuario == estado.data.oponente.usuario;
    // Two finders who have dealt to each other: the lower id's deal stands.
    const auto* esperando = es<Esperando>(estado);
    // With ids 9 and 10, player 10 drops his own deal and answers that of 9, while player 9
    // ignores the deal of 10 and goes on waiting for the answer. Both apply the same rule, so
    // exactly one deal survives.
    if (esperando && esperando->respuesta == Codigo::DevuelvoMisDatos &&
        esperando->origen == Origen::Busqueda && mismoOponente && alcanza &&
        esMenor(reparto.jugador.usuario, trato.yo.usuario))
        return Origen::Busqueda;

    const auto* decidida = es<Decidida>(estado);
    // A rematch must come from the same opponent, on the side that awaits his deal, and its stake
    // is judged against that of the match just played.
    if (decidida && decidida->revancha == Paso::ReparteEl && mismoOponente &&
        common::revanchaAdmisible(estado.data.partida.apuesta, reparto.partida.apuesta))
        return Origen::Revancha;
    return std::nullopt;
}

Transicion en(Estado estado, const Trato& evento) {
    const auto origen = admite(estado, evento);
    if (!origen) return quieto(std::move(estado));
    std::vector<Efecto> efectos;
    // Asked while the phase is still the old one. A search is withdrawn here because the match has
    // been found from the other side.
    if (es<Buscando>(estado)) efectos.emplace_back(efecto::RetiraBusqueda{});
    estado.data = {.partida = evento.reparto.partida, .oponente = evento.reparto.jugador, .yo = evento.yo};
    estado.fase = Esperando{.respuesta = Codigo::IniciarPartida, .origen = *origen};
    // Built after the data is replaced, since the address is that of the player who dealt.
    efectos.emplace_back(alOponente(estado, paqueteDeJugador(Codigo::DevuelvoMisDatos, estado.data.yo)));
    return {.estado = std::move(estado), .efectos = std::move(efectos)};
}

Transicion en(Estado estado, const Devuelto& evento) {
    const auto* esperando = es<Esperando>(estado);
    if (!esperando || esperando->respuesta != Codigo::DevuelvoMisDatos) return quieto(std::move(estado));
    // Stored before the start message is built, so the message goes to the id that the opponent
    // has just returned.
    estado.data.oponente = evento.oponente;
    const efecto::Envia inicio = alOponente(
        estado, control(Codigo::IniciarPartida).pon(campo::kRoomPartida, estado.data.partida.idpartida));
    return empieza(std::move(estado), {inicio});
}

// The last step for whoever waits for a start: the player who was found, the one who invited, and
// the one who answered a rematch deal.
Transicion en(Estado estado, const Iniciar&) {
    const auto* esperando = es<Esperando>(estado);
    if (!esperando || esperando->respuesta != Codigo::IniciarPartida) return quieto(std::move(estado));
    return empieza(std::move(estado));
}

Transicion en(Estado estado, const Rechazo& evento) {
    const auto* esperando = es<Esperando>(estado);
    // Only the invited friend can refuse, and only while his invitation is pending; a late refusal
    // from somebody else changes nothing.
    if (!esperando || esperando->origen != Origen::Invitacion || evento.de != estado.data.oponente.usuario)
        return quieto(std::move(estado));
    return alLobby(std::move(estado));
}

// Nobody is left waiting for a player who goes off to another match.
std::vector<Efecto> dejaLoQueHacia(const Estado& estado, const std::string& yo) {
    if (es<Buscando>(estado)) return {efecto::RetiraBusqueda{}};
    if (es<Jugando>(estado)) return {conSala(estado, rendicion())};
    if (estatusjuego(estado) == EstatusJuego::EsperandoAmigo)
        return {conSala(estado, control(Codigo::NotificarCancelacion).pon(campo::kUsuario, yo))};
    return {};
}

Transicion en(Estado estado, const AceptaInvitacion& evento) {
    const Reparto& invitacion = evento.invitacion;
    // The first acceptance during a match leaves the state as it is and only asks. The event has
    // to come back with confirmada set before the match is given up.
    if (es<Jugando>(estado) && !evento.confirmada)
        return {.estado = std::move(estado), .efectos = {efecto::Reconfirma{.invitacion = invitacion}}};
    // The farewell needs the old opponent and room, so it is built before the invitation's data
    // takes their place.
    std::vector<Efecto> efectos = dejaLoQueHacia(estado, evento.yo.usuario);
    efectos.emplace_back(efecto::TomaLaPantalla{});
    estado.data = {.partida = invitacion.partida, .oponente = invitacion.jugador, .yo = evento.yo};
    efectos.emplace_back(alOponente(estado, control(Codigo::IniciarPartida)
                                                .pon(campo::kNombre, evento.yo.nombre)
                                                .pon(campo::kRoomPartida, invitacion.partida.idpartida)));
    // No waiting phase on this side: the start is sent to the inviter and the match begins at
    // once.
    return empieza(std::move(estado), std::move(efectos));
}

// ---- The match and its end ----

Transicion en(Estado estado, const EnElTurno& evento) {
    // The phase is changed in place. The turn is moved out to juega and must be put back before
    // the state is returned.
    auto* jugando = std::get_if<Jugando>(&estado.fase);
    if (!jugando) return quieto(std::move(estado));
    PasoDelTurno paso = juega(std::move(jugando->turno), evento.evento);
    jugando->turno = std::move(paso.turno);
    std::vector<Efecto> efectos;
    efectos.reserve(paso.efectos.size());
    // The board's effects are wrapped one by one in the order in which the turn gave them.
    for (const EfectoDelTurno& efecto : paso.efectos) efectos.emplace_back(efecto::DelTablero{efecto});
    return {.estado = std::move(estado), .efectos = std::move(efectos)};
}

Transicion en(Estado estado, const Final& evento) {
    // Once the phase is Decidida a repeated end is ignored, so the first winner stands.
    if (!es<Jugando>(estado)) return quieto(std::move(estado));
    estado.fase = Decidida{};
    // This field outlives the phase: it settles the counters when a rematch is dealt, and tells
    // Muerto that the match had already been decided.
    estado.data.partida.resultado = evento.ganador == Lado::Yo ? Resultado::Victoria : Resultado::Derrota;
    return {.estado = std::move(estado), .efectos = {efecto::Termina{.ganador = evento.ganador}}};
}

Transicion en(Estado estado, const PideRevancha&) {
    auto* decidida = std::get_if<Decidida>(&estado.fase);
    // Only a first request or a reply to the opponent's counts; a second press, once asked or
    // agreed, does nothing.
    if (!decidida || (decidida->revancha != Paso::Nadie && decidida->revancha != Paso::PidioEl))
        return quieto(std::move(estado));
    if (decidida->revancha == Paso::Nadie) {
        decidida->revancha = Paso::PediYo;
        const efecto::Envia pregunta =
            burbuja(estado, {.titulo = std::string(kPideRevancha), .revancha = true});
        return {.estado = std::move(estado), .efectos = {pregunta}};
    }
    // The opponent asked first, so he deals. This side clears its screen, sends its agreement and
    // starts a timed wait for the deal.
    decidida->revancha = Paso::ReparteEl;
    const efecto::Envia respuesta =
        burbuja(estado, {.titulo = std::string(kAceptaRevancha), .revancha = true});
    const efecto::AguardaReparto espera = aguarda(estado);  // before the state moves
    return {.estado = std::move(estado), .efectos = {efecto::LimpiaGrupo{}, respuesta, espera}};
}

// The one who asked first deals; when both asked at once, the lower id deals.
Transicion en(Estado estado, const BurbujaDeRevancha& evento) {
    auto* decidida = std::get_if<Decidida>(&estado.fase);
    if (!decidida) return quieto(std::move(estado));
    // His request alone asks nothing of this player: it is noted, and PideRevancha will treat the
    // next press as agreement.
    if (decidida->revancha == Paso::Nadie) {
        decidida->revancha = Paso::PidioEl;
        return {.estado = std::move(estado), .efectos = {}};
    }
    if (decidida->revancha != Paso::PediYo) return quieto(std::move(estado));

    // This side has asked already, so a request instead of an agreement means that the two crossed
    // on the way.
    const bool seCruzaron = evento.titulo == kPideRevancha;
    const partidaDAT& data = estado.data;
    // With ids 9 and 10 crossing, player 10 sets ReparteEl and waits, while player 9 sets
    // RepartoYo and deals. Without a crossing this side asked first and deals whatever the ids.
    const bool reparteEl = seCruzaron && esMenor(data.oponente.usuario, data.yo.usuario);
    decidida->revancha = reparteEl ? Paso::ReparteEl : Paso::RepartoYo;
    if (reparteEl) return {.estado = std::move(estado), .efectos = {}};
    return {.estado = std::move(estado), .efectos = {efecto::TiraRevancha{}}};
}

Transicion en(Estado estado, const DejaResultado&) {
    std::vector<Efecto> efectos;
    if (estado.mensajescomunes)
        efectos.emplace_back(burbuja(estado, {.titulo = std::string(kMeFui), .salir = true}));
    Transicion t = alLobby(std::move(estado), std::move(efectos));
    // Has to follow alLobby, which sets the flag to true. While it is false, leaving again sends
    // no second farewell.
    t.estado.mensajescomunes = false;
    return t;
}

Transicion en(Estado estado, const SinReparto& evento) {
    // Only the latest wait may expire: if a fifth has begun, the end of the fourth arrives with 4
    // against 5 and is dropped.
    if (evento.vez != estado.esperas) return quieto(std::move(estado));
    if (const auto retirada = retiraElReparto(estado)) {
        // The player is still in the lobby, so no screen is opened. The withdrawal was built
        // above, while the match data still held the deal's room.
        estado.fase = EnLobby{};
        estado.data.partida.roompartida = kLobby;
        return {.estado = std::move(estado), .efectos = {*retirada}};
    }
    if (!sinPantalla(estado)) return quieto(std::move(estado));
    // A rematch whose deal never came ends as if the player had left the result screen himself.
    return en(std::move(estado), DejaResultado{});
}

// The opponent is gone: the watch stops and a rematch is no longer offered, but the phase and the
// result screen stay, unless this side has no screen left to stay on.
Transicion en(Estado estado, const SeFue&) {
    std::vector<Efecto> efectos{efecto::QuitaControl{}, efecto::OcultaRevancha{}};
    // A player who has agreed to a rematch waits for its deal on an empty screen, with no way out of his own.
    if (sinPantalla(estado)) return alLobby(std::move(estado), std::move(efectos));
    return {.estado = std::move(estado), .efectos = std::move(efectos)};
}

// Before the last tile it would only call off the watch.
Transicion en(Estado estado, const BurbujaDeSalida&) {
    const EstatusJuego estatus = estatusjuego(estado);
    if (estatus != EstatusJuego::Finalizada && estatus != EstatusJuego::RevanchaPedida)
        return quieto(std::move(estado));
    return en(std::move(estado), SeFue{});
}

Transicion en(Estado estado, const Rendicion&) {
    const EstatusJuego estatus = estatusjuego(estado);
    if (estatus == EstatusJuego::Finalizada || estatus == EstatusJuego::RevanchaPedida)
        return quieto(std::move(estado));
    // Despedida counts as Finalizada, so a second surrender is turned away above and the victory
    // is noted once.
    estado.fase = Despedida{};
    return {.estado = std::move(estado), .efectos = {efecto::Gana{}, efecto::AnotaVictoria{}}};
}

Transicion en(Estado estado, const MeRindo& evento) {
    // Built first, because alLobby replaces the room that the message must name.
    const efecto::Envia rendida = conSala(estado, rendicion().pon(campo::kSender, evento.yo));
    return alLobby(std::move(estado), {rendida});
}

// Puts effects ahead of those of another transition. The event counts as attended even if that
// transition was quiet, since the added effects still have to be carried out.
Transicion anadeAntes(Transicion t, std::vector<Efecto> antes) {
    antes.insert(antes.end(), t.efectos.begin(), t.efectos.end());
    t.efectos = std::move(antes);
    t.atendido = true;
    return t;
}

// The opponent has stopped answering. He is told so in any case; cuenta then decides between a
// match that somebody wins and one that is void for both.
Transicion en(Estado estado, const Silencio& evento) {
    Paquete aviso = control(Codigo::Muerto);
    std::vector<Efecto> antes{efecto::QuitaControl{},
                              conSala(estado, evento.cuenta ? aviso : aviso.marca(campo::kAbortada))};
    // From here on his keep-alive questions for this match go unanswered.
    estado.actualroom = kLobby;
    if (!evento.cuenta) {
        antes.emplace_back(efecto::Aborta{});
        return {.estado = std::move(estado), .efectos = std::move(antes)};
    }
    // Silence after a rematch was agreed or asked for wins nothing: the match was already decided,
    // so he has merely left.
    if (estatusjuego(estado) == EstatusJuego::RevanchaPedida)
        return anadeAntes(en(std::move(estado), SeFue{}), std::move(antes));
    return anadeAntes(en(std::move(estado), Rendicion{}), std::move(antes));
}

// ---- The keep-alive ----

Transicion en(Estado estado, const EmpiezaLaVigilancia&) {
    // Silence and answers both start from zero, so nothing counted against an earlier opponent
    // weighs on this one.
    estado.vigilancia = {};
    return {.estado = std::move(estado), .efectos = {}};
}

// Without a match under way the opponent is given up sooner.
Transicion en(Estado estado, const Latido&) {
    // Each tick adds one and each valid StillAlive sets it back to zero, so this is the number of
    // ticks since the last answer.
    const int silencio = ++estado.vigilancia.silencio;
    const EstatusJuego estatus = estatusjuego(estado);
    const bool sinPartida = estatus == EstatusJuego::Finalizada || estatus == EstatusJuego::EsperandoAmigo;
    // The limit itself is still tolerated: the tick that reaches it asks once more, and the next
    // one gives up. A requested rematch is not included and gets the longer limit below.
    if (sinPartida && silencio > common::kSilencioAlFinal) return en(std::move(estado), SeFue{});
    if (silencio > common::kSilencioEnPartida) {
        // A win needs more answers than the trial number. An opponent who hardly ever answered
        // points to a connection that never worked, and the match is void.
        const bool cuenta = estado.vigilancia.respuestas > common::kRespuestasDePrueba;
        return en(std::move(estado), Silencio{.cuenta = cuenta});
    }
    const efecto::Envia pregunta = conSala(estado, control(Codigo::Alive));
    return {.estado = std::move(estado), .efectos = {pregunta}};
}

Transicion en(Estado estado, const Alive& evento) {
    // Only a question about the match being played gets an answer. In the lobby, or after the
    // match was given up, silence is what tells the other side.
    if (estado.actualroom == kLobby || evento.roompartida != estado.actualroom)
        return quieto(std::move(estado));
    const efecto::Envia respuesta =
        alOponente(estado, control(Codigo::StillAlive)
                               .pon(campo::kMiId, evento.miid)
                               .pon(campo::kRoom, estado.data.partida.roompartida));
    return {.estado = std::move(estado), .efectos = {respuesta}};
}

Transicion en(Estado estado, const StillAlive& evento) {
    // Both the player and the room must fit, so a late answer from an earlier match cannot hide
    // the present opponent's silence.
    if (evento.miid != estado.data.oponente.idmultiplayer || evento.room != estado.actualroom)
        return quieto(std::move(estado));
    estado.vigilancia.silencio = 0;
    ++estado.vigilancia.respuestas;
    return {.estado = std::move(estado), .efectos = {}};
}

Transicion en(Estado estado, const VigilaSiHayPartida&) {
    // The watch is started only when actualroom names a match, that is, after empieza and before
    // the room is given back.
    if (estado.actualroom == kLobby) return quieto(std::move(estado));
    return {.estado = std::move(estado), .efectos = {efecto::Vigila{}}};
}

Transicion en(Estado estado, const Muerto& evento) {
    const DatosPartida& partida = estado.data.partida;
    // A notice about another room is ignored. One without a room is taken as meant for this match,
    // and while the match data holds the lobby's room there is nothing to compare with.
    const bool deOtraPartida =
        evento.roompartida && partida.roompartida != kLobby && *evento.roompartida != partida.roompartida;
    if (deOtraPartida) return quieto(std::move(estado));
    estado.actualroom = kLobby;
    // After the last tile nobody can lose by leaving: the opponent has only stopped waiting for a rematch.
    if (partida.resultado) return en(std::move(estado), SeFue{});
    // Checked after the result: a match that has been decided is neither voided nor lost by a late
    // notice.
    if (evento.abortada)
        return {.estado = std::move(estado), .efectos = {efecto::QuitaControl{}, efecto::Aborta{}}};
    // The opponent had stopped hearing from this game and claimed the match, so this side takes
    // the defeat.
    estado.fase = Despedida{};
    return {.estado = std::move(estado), .efectos = {efecto::QuitaControl{}, efecto::Pierde{}}};
}

// ---- A friend's invitation ----

Transicion en(Estado estado, const LlegaInvitacion& evento) {
    // An invitation does not depend on the phase: it is shown even during a match, unless it comes
    // marked as silenced.
    if (evento.silenciado) return quieto(std::move(estado));
    return {.estado = std::move(estado),
            .efectos = {
                efecto::MuestraInvitacion{.invitacion = evento.invitacion, .remitente = evento.remitente}}};
}

// Only the inviter himself calls his invitation off.
Transicion en(Estado estado, const InvitacionRetirada& evento) {
    if (evento.usuario != evento.de) return quieto(std::move(estado));
    return {.estado = std::move(estado), .efectos = {efecto::QuitaInvitacion{.de = evento.de}}};
}

Transicion en(Estado estado, const InvitacionEntregada& evento) {
    // The news matters only while the invitation is pending; once the friend has started the match
    // or refused, it is dropped.
    if (evento.comunicacion != 1 || estatusjuego(estado) != EstatusJuego::EsperandoAmigo)
        return quieto(std::move(estado));
    return {.estado = std::move(estado),
            .efectos = {efecto::Texto{.texto = "Oponente Recibió la Invitación!", .cancelaAviso = true}}};
}

}  // namespace

// Reduces the phase to the coarser status that the rest of the mode asks for. Esperando alone
// gives three different answers, according to where the wait came from. The generic lambda catches
// the phases not listed, so a new phase would count as EnLobby until it gets a case of its own.
EstatusJuego estatusjuego(const Estado& estado) {
    return std::visit(Visita{
                          [](const Esperando& esperando) {
                              switch (esperando.origen) {
                                  case Origen::Busqueda: return EstatusJuego::EnLobby;
                                  case Origen::Invitacion: return EstatusJuego::EsperandoAmigo;
                                  case Origen::Revancha: return EstatusJuego::RevanchaPedida;
                              }
                              return EstatusJuego::EnLobby;
                          },
                          [](const Jugando&) { return EstatusJuego::EnPartida; },
                          [](const Decidida& decidida) {
                              // Only this player's own request or agreement counts. With just the
                              // opponent's request the status stays Finalizada, and so does the
                              // shorter patience of the keep-alive.
                              const bool pedida =
                                  decidida.revancha != Paso::Nadie && decidida.revancha != Paso::PidioEl;
                              return pedida ? EstatusJuego::RevanchaPedida : EstatusJuego::Finalizada;
                          },
                          [](const Despedida&) { return EstatusJuego::Finalizada; },
                          [](const auto&) { return EstatusJuego::EnLobby; },
                      },
                      estado.fase);
}

// The names are looked up by the variant's index, so they must stand in the order of its
// alternatives. The assertion checks only how many there are; two names swapped would go
// unnoticed.
std::string_view nombreDeLaFase(const Fase& fase) {
    static constexpr std::array<std::string_view, 7> kNombres{
        "EnLobby", "Buscando", "Repartiendo", "Esperando", "Jugando", "Decidida", "Despedida"};
    static_assert(kNombres.size() == std::variant_size_v<Fase>);
    return kNombres.at(fase.index());
}

// As with the phases, a new event needs its name at the same position as in the variant, or the
// names after it shift.
std::string_view nombreDelEvento(const Evento& evento) {
    static constexpr std::array<std::string_view, 33> kNombres{"AlLobby",
                                                               "Busca",
                                                               "BusquedaFallida",
                                                               "EsperaAlOponente",
                                                               "Hallado",
                                                               "Repartida",
                                                               "Invita",
                                                               "Cancela",
                                                               "Trato",
                                                               "Devuelto",
                                                               "Iniciar",
                                                               "Rechazo",
                                                               "AceptaInvitacion",
                                                               "EnElTurno",
                                                               "Final",
                                                               "PideRevancha",
                                                               "BurbujaDeRevancha",
                                                               "BurbujaDeSalida",
                                                               "DejaResultado",
                                                               "SinReparto",
                                                               "SeFue",
                                                               "Rendicion",
                                                               "MeRindo",
                                                               "EmpiezaLaVigilancia",
                                                               "Latido",
                                                               "Alive",
                                                               "StillAlive",
                                                               "Silencio",
                                                               "Muerto",
                                                               "VigilaSiHayPartida",
                                                               "LlegaInvitacion",
                                                               "InvitacionRetirada",
                                                               "InvitacionEntregada"};
    static_assert(kNombres.size() == std::variant_size_v<Evento>);
    return kNombres.at(evento.index());
}

// The overload is chosen at compile time from the event's type, so an event that no en accepts
// does not compile. The state is moved in, and the caller goes on with the one in the returned
// transition.
Transicion transita(Estado estado, const Evento& evento) {
    return std::visit([&estado](const auto& cual) { return en(std::move(estado), cual); }, evento);
}

}  // namespace online
