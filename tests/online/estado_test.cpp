/*
 * Checks the online game's state machine by feeding events to transita() and comparing the
 * resulting phase and effects as short text. The nombre() overloads turn phases and effects into
 * names, and tras() packs one transition into a comparable record. A sweep pairs each sample phase
 * with each sample event and looks for the expected result first in a table of exceptions, then in
 * regla(), and otherwise expects nothing to happen. Further tests follow longer sequences: the
 * match record, the turn on the board, the keep-alive, and two games joined by a simulated line.
 * No network, clock or screen takes part: ticks are events, and outgoing packets are effects that
 * a test inspects or hands over itself.
 */
#include "online/estado.hpp"

#include <map>

#include <gmock/gmock.h>

#include "common/text.hpp"

namespace online {
namespace {

using Paso = Decidida::Revancha;
using Origen = Esperando::Origen;

// This player is 20; his opponent is 7, whose id is the lower; 9 is somebody else.
const DatosJugador kYo{.nombre = "Ana", .usuario = "20", .idmultiplayer = "c20"};
const DatosJugador kEl{.nombre = "Eva", .usuario = "7", .idmultiplayer = "c7"};
const DatosJugador kOtro{.nombre = "Ivo", .usuario = "9", .idmultiplayer = "c9"};

// The values here are the baseline for other samples: the bet of 100 is what trato(kEl, 200)
// exceeds, the room "sala" is what the keep-alive events name, and turno "20" is kYo's id.
DatosPartida partida(std::string palabra, std::string sala = "sala") {
    return {
        .idpartida = "5", .palabra = std::move(palabra), .apuesta = 100, .turno = "20", .roompartida = sala};
}

// ---- Names for what the tables compare ----

std::string nombre(const Fase& fase) {
    std::string texto(nombreDeLaFase(fase));
    if (const auto* esperando = std::get_if<Esperando>(&fase)) {
        // Indexed by the numeric value of Origen, so the names must stay in the order of that
        // enum.
        static constexpr std::array kOrigenes{"busqueda", "invitacion", "revancha"};
        // Codes are numbered from 1 while CodigosControl is indexed from 0, hence the minus one. A
        // wait with all its parts reads "Esperando(devuelvomisdatos,busqueda,lobby)"; the tables
        // are keyed by exactly this text, without spaces.
        texto += "(" + std::string(CodigosControl.at(static_cast<int>(esperando->respuesta) - 1)) + "," +
                 kOrigenes.at(static_cast<std::size_t>(esperando->origen)) +
                 (esperando->enElLobby ? ",lobby" : "") + ")";
    }
    // The lobby variant needs its own name because the table expects different effects for it:
    // "Repartiendo(lobby)" adds AguardaReparto when the word arrives.
    if (const auto* repartiendo = std::get_if<Repartiendo>(&fase); repartiendo && repartiendo->enElLobby)
        texto += "(lobby)";
    if (const auto* decidida = std::get_if<Decidida>(&fase)) {
        // Follows the order of Decidida::Revancha. A value past the end makes at() throw, so a
        // step added to the enum without a name here fails the test instead of printing a wrong
        // name.
        static constexpr std::array kPasos{"Nadie", "PidioEl", "PediYo", "ReparteEl", "RepartoYo"};
        texto += "(" + std::string(kPasos.at(static_cast<int>(decidida->revancha))) + ")";
    }
    return texto;
}

// Names an effect of the board. std::visit has to accept every alternative of the variant, so a
// new kind of effect does not compile until it gets a lambda here.
std::string nombre(const EfectoDelTurno& efecto) {
    namespace t = tablero;
    // In the order of PaqueteJugada::Razon, whose value is the index.
    static constexpr std::array kRazones{"encontro", "fallo", "tiempo", "ganador"};
    return std::visit(
        Visita{
            [](const t::Juega& juega) {
                std::string texto = kRazones.at(static_cast<std::size_t>(juega.jugada.razon));
                // The letter count is printed for a hit alone, as in "Juega(encontro 2)"; a miss,
                // a timeout or a win shows just its reason.
                if (juega.jugada.razon == PaqueteJugada::Razon::Encontro)
                    texto += " " + std::to_string(juega.jugada.letrasencontradas);
                return "Juega(" + texto + ")";
            },
            [](const t::Marca& marca) {
                // The key is a single UTF-32 character, so it is wrapped in a one-character string
                // before being encoded for the comparison. A hit gives "Marca(A)" and a miss
                // "Marca(Z, no)".
                return "Marca(" + common::encode(std::u32string(1, marca.tecla)) +
                       (marca.acierto ? ")" : ", no)");
            },
            [](const t::Revela& revela) { return "Revela(" + std::to_string(revela.ficha) + ")"; },
            [](const t::Resalta& resalta) { return "Resalta(" + std::to_string(resalta.ficha) + ")"; },
            [](const t::Suena& suena) {
                // Just the clock's sound is told apart; any other sound reads "Suena", so these
                // tests do not notice if one such sound replaces another.
                return std::string(suena.sonido == Sonido::Reloj ? "Suena(reloj)" : "Suena");
            },
            [](const t::QuitaMandos&) { return std::string("QuitaMandos"); },
            [](const t::AvisoDePluma& aviso) {
                return std::string(aviso.por == t::AvisoDePluma::Por::Limite ? "AvisoDePluma(limite)"
                                                                             : "AvisoDePluma(turno)");
            },
            [](const t::GastaPluma&) { return std::string("GastaPluma"); },
        },
        efecto);
}

std::string nombre(const Efecto& efecto) {
    // Indexed by the variant's index, so the names must follow the order of the alternatives in
    // Efecto. The static_assert below compares the counts alone: reordering the alternatives needs
    // the same reordering here by hand.
    static constexpr std::array kEfectos{
        "Envia",          "Reparte",        "AbreLobby",         "AbreAntesala",
        "Texto",          "PideOponente",   "RetiraBusqueda",    "PidePalabra",
        "TiraRevancha",   "TomaLaPantalla", "Reconfirma",        "Empieza",
        "Termina",        "LimpiaGrupo",    "AguardaReparto",    "QuitaControl",
        "OcultaRevancha", "Gana",           "AnotaVictoria",     "Aborta",
        "Pierde",         "Vigila",         "MuestraInvitacion", "QuitaInvitacion",
        "DelTablero"};
    static_assert(kEfectos.size() == std::variant_size_v<Efecto>);
    std::string texto = kEfectos.at(efecto.index());
    // A packet is named by its recipient and by the first of codigo, titulo and accion that it
    // has. A control code gives "Envia(alive>c7)", while a bubble without a code gives its title,
    // "Envia(Revancha?>c7)".
    if (const auto* envio = std::get_if<efecto::Envia>(&efecto)) {
        const Paquete& paquete = envio->paquete;
        const std::string que = paquete.tiene("codigo")   ? paquete.texto("codigo")
                                : paquete.tiene("titulo") ? paquete.texto("titulo")
                                                          : paquete.texto("accion");
        texto += "(" + que + ">" + envio->a + ")";
    }
    // Board effects travel wrapped in one alternative; the wrapper's name is dropped so that the
    // inner effect is what the tables see.
    if (const auto* del = std::get_if<efecto::DelTablero>(&efecto)) return nombre(del->efecto);
    // The same shift by one as for the waits: the first code is at index 0.
    if (const auto* reparto = std::get_if<efecto::Reparte>(&efecto))
        texto += "(" + std::string(CodigosControl.at(static_cast<int>(reparto->codigo) - 1)) + ")";
    return texto;
}

// The outcome of one event in comparable form. Effects are compared in order, so a transition that
// yields the right effects in another sequence fails.
struct Tras {
    std::string fase;
    std::vector<std::string> efectos;
    bool atendido = true;  // false for an event that the phase does not await, which the session logs

    friend bool operator==(const Tras&, const Tras&) = default;
    // GoogleTest prints a value through its stream operator, so a failed comparison shows the
    // phase and effects as text, with "unawaited" appended when the event was not taken.
    friend std::ostream& operator<<(std::ostream& out, const Tras& resultado) {
        out << resultado.fase << " [";
        for (const std::string& efecto : resultado.efectos) out << efecto << " ";
        return out << "]" << (resultado.atendido ? "" : " unawaited");
    }
};

// Applies one event and names the outcome, but the new state itself is dropped. A test that wants
// to go on from there must call transita() again with the same event.
Tras tras(const Estado& estado, const Evento& evento) {
    const Transicion t = transita(estado, evento);
    std::vector<std::string> efectos;
    efectos.reserve(t.efectos.size());
    for (const Efecto& efecto : t.efectos) efectos.push_back(nombre(efecto));
    return {nombre(t.estado.fase), efectos, t.atendido};
}

// ---- Every phase, as the game is in it ----

Estado en(Fase fase) {
    // Builds a state consistent with the phase around one fixed match: the word OSO against kEl.
    // Samples carry LEON instead, so a record that was replaced can be told from one that was
    // kept.
    Estado estado{.fase = fase, .data = {.partida = partida("OSO"), .oponente = kEl, .yo = kYo}};
    const bool enElLobby = std::holds_alternative<EnLobby>(fase) || std::holds_alternative<Buscando>(fase) ||
                           std::holds_alternative<Repartiendo>(fase);
    // In the lobby phases both the current room and the match's room are the lobby. A wait with
    // enElLobby set is not among them and keeps the room "sala" in its match record.
    if (enElLobby) estado.actualroom = estado.data.partida.roompartida = kLobby;
    // The player is in the match's own room only from the start of play, so the waits and
    // Despedida keep the default actualroom. This is what makes Alive and StillAlive for "sala"
    // count in Jugando and Decidida and go unawaited elsewhere.
    if (std::holds_alternative<Jugando>(fase) || std::holds_alternative<Decidida>(fase))
        estado.actualroom = "sala";
    // A decided match needs a result: the rematch test relies on this victory being added to both
    // players' counts.
    if (std::holds_alternative<Decidida>(fase)) estado.data.partida.resultado = Resultado::Victoria;
    return estado;
}

const std::vector<Fase> kFases{
    EnLobby{},
    Buscando{},
    Repartiendo{.oponente = kEl},
    Repartiendo{.oponente = kEl, .enElLobby = true},
    Esperando{.respuesta = Codigo::DevuelvoMisDatos, .origen = Origen::Busqueda},
    Esperando{.respuesta = Codigo::DevuelvoMisDatos, .origen = Origen::Busqueda, .enElLobby = true},
    Esperando{.respuesta = Codigo::IniciarPartida, .origen = Origen::Busqueda},
    Esperando{.respuesta = Codigo::IniciarPartida, .origen = Origen::Invitacion},
    Esperando{.respuesta = Codigo::DevuelvoMisDatos, .origen = Origen::Revancha},
    Esperando{.respuesta = Codigo::IniciarPartida, .origen = Origen::Revancha},
    Jugando{},
    Decidida{.revancha = Paso::Nadie},
    Decidida{.revancha = Paso::PidioEl},
    Decidida{.revancha = Paso::PediYo},
    Decidida{.revancha = Paso::ReparteEl},
    Decidida{.revancha = Paso::RepartoYo},
    Despedida{},
};

// A proposal from the given player. Its word LEON and room "otra" differ from those in en(), so
// taking it leaves a visible trace, and both bets used, 100 and 200, stay below the 1000 coronas.
Trato trato(const DatosJugador& de, std::int64_t apuesta = 100) {
    DatosPartida propuesta = partida("LEON", "otra");
    propuesta.apuesta = apuesta;
    return {.reparto = {.jugador = de, .partida = propuesta}, .yo = kYo, .coronas = 1000};
}

// The text is the key that kTabla and regla() look up, so renaming an event here means renaming it
// there. Variants in brackets exist where a field may change the outcome, such as a sender who is
// not the opponent or a room that is not the match's.
const std::vector<std::pair<std::string, Evento>> kEventos{
    {"AlLobby", AlLobby{}},
    {"Busca", Busca{}},
    {"BusquedaFallida(1)", BusquedaFallida{.intento = 1}},
    {"BusquedaFallida(3)", BusquedaFallida{.intento = 3}},
    {"EsperaAlOponente", EsperaAlOponente{}},
    {"Hallado", Hallado{.oponente = kEl, .idpartida = "5", .categoria = 100}},
    {"Repartida", Repartida{.partida = partida("LEON"), .yo = kYo}},
    {"Invita", Invita{.partida = partida("LEON"), .oponente = kEl, .yo = kYo}},
    {"Cancela", Cancela{.yo = "20"}},
    {"Trato(el)", trato(kEl)},
    {"Trato(el, mas caro)", trato(kEl, 200)},
    {"Trato(otro)", trato(kOtro)},
    {"Devuelto", Devuelto{.oponente = kEl}},
    {"Iniciar", Iniciar{}},
    {"Rechazo(el)", Rechazo{.de = "7"}},
    {"Rechazo(otro)", Rechazo{.de = "9"}},
    {"AceptaInvitacion", AceptaInvitacion{.invitacion = trato(kOtro).reparto, .yo = kYo}},
    {"AceptaInvitacion(confirmada)",
     AceptaInvitacion{.invitacion = trato(kOtro).reparto, .yo = kYo, .confirmada = true}},
    {"Final", Final{.ganador = Lado::Yo}},
    {"PideRevancha", PideRevancha{}},
    {"BurbujaDeRevancha(pregunta)", BurbujaDeRevancha{.titulo = "Revancha?"}},
    {"BurbujaDeRevancha(respuesta)", BurbujaDeRevancha{.titulo = "Allá//Voy!"}},
    {"DejaResultado", DejaResultado{}},
    {"SinReparto", SinReparto{}},
    {"SeFue", SeFue{}},
    {"Rendicion", Rendicion{}},
    {"MeRindo", MeRindo{.yo = "20"}},
    {"Silencio(cuenta)", Silencio{.cuenta = true}},
    {"Silencio(no cuenta)", Silencio{.cuenta = false}},
    {"Muerto", Muerto{.abortada = false, .roompartida = "sala"}},
    {"Muerto(abortada)", Muerto{.abortada = true, .roompartida = "sala"}},
    {"Muerto(otra sala)", Muerto{.abortada = false, .roompartida = "otra"}},
    {"BurbujaDeSalida", BurbujaDeSalida{}},
    {"EnElTurno(Segundo)", EnElTurno{turno::Segundo{}}},
    {"EmpiezaLaVigilancia", EmpiezaLaVigilancia{}},
    {"Latido", Latido{}},
    {"Alive", Alive{.roompartida = "sala", .miid = "c20"}},
    {"Alive(otra sala)", Alive{.roompartida = "otra", .miid = "c20"}},
    {"StillAlive", StillAlive{.miid = "c7", .room = "sala"}},
    {"StillAlive(otro)", StillAlive{.miid = "c9", .room = "sala"}},
    {"VigilaSiHayPartida", VigilaSiHayPartida{}},
    {"LlegaInvitacion", LlegaInvitacion{.invitacion = trato(kOtro).reparto, .remitente = "c9"}},
    {"LlegaInvitacion(silenciado)",
     LlegaInvitacion{.invitacion = trato(kOtro).reparto, .remitente = "c9", .silenciado = true}},
    {"InvitacionRetirada", InvitacionRetirada{.de = "9", .usuario = "9"}},
    {"InvitacionRetirada(por otro)", InvitacionRetirada{.de = "9", .usuario = "7"}},
    {"InvitacionEntregada", InvitacionEntregada{.comunicacion = 1}},
    {"InvitacionEntregada(0)", InvitacionEntregada{.comunicacion = 0}},
};

using Clave = std::pair<std::string, std::string>;  // phase, event

// What differs from "nothing happens". Events that every phase takes come from the rules below the table.
const std::map<Clave, Tras> kTabla{
    // A random search: it opens, retries twice, and its replies after CANCELAR still deal.
    {{"EnLobby", "Busca"}, {"Buscando", {"PideOponente"}}},
    {{"Repartiendo", "Busca"}, {"Buscando", {"PideOponente"}}},
    {{"Repartiendo(lobby)", "Busca"}, {"Buscando", {"PideOponente"}}},
    {{"Buscando", "BusquedaFallida(1)"}, {"Buscando", {"Texto", "PideOponente"}}},
    {{"Buscando", "BusquedaFallida(3)"}, {"EnLobby", {"Texto", "Texto"}}},
    {{"Buscando", "EsperaAlOponente"}, {"Buscando", {"Texto"}}},
    {{"Buscando", "Hallado"}, {"Repartiendo", {"PidePalabra"}}},
    {{"EnLobby", "Hallado"}, {"Repartiendo(lobby)", {"PidePalabra"}}},
    {{"Repartiendo", "Repartida"}, {"Esperando(devuelvomisdatos,busqueda)", {"Reparte(pasarmisdatos)"}}},
    // One found after CANCELAR is dealt to with the lobby on the screen, whose buttons withdraw the deal;
    // so does a time without answer, as long as a rematch awaits its deal.
    {{"Repartiendo(lobby)", "Repartida"},
     {"Esperando(devuelvomisdatos,busqueda,lobby)", {"Reparte(pasarmisdatos)", "AguardaReparto"}}},
    {{"Esperando(devuelvomisdatos,busqueda,lobby)", "Busca"},
     {"Buscando", {"Envia(notificarcancelacion>c7)", "PideOponente"}}},
    {{"Esperando(devuelvomisdatos,busqueda,lobby)", "Invita"},
     {"Esperando(iniciarpartida,invitacion)",
      {"Envia(notificarcancelacion>c7)", "Reparte(invitacionajuego)", "AbreAntesala", "Texto"}}},
    {{"Esperando(devuelvomisdatos,busqueda,lobby)", "SinReparto"},
     {"EnLobby", {"Envia(notificarcancelacion>c7)"}}},
    {{"Esperando(devuelvomisdatos,busqueda,lobby)", "Devuelto"},
     {"Jugando", {"Envia(iniciarpartida>c7)", "Empieza"}}},
    {{"Decidida(RepartoYo)", "Repartida"},
     {"Esperando(devuelvomisdatos,revancha)", {"Reparte(pasarmisdatos)"}}},
    {{"EnLobby", "Invita"},
     {"Esperando(iniciarpartida,invitacion)", {"Reparte(invitacionajuego)", "AbreAntesala", "Texto"}}},
    {{"Repartiendo", "Invita"},
     {"Esperando(iniciarpartida,invitacion)", {"Reparte(invitacionajuego)", "AbreAntesala", "Texto"}}},
    {{"Repartiendo(lobby)", "Invita"},
     {"Esperando(iniciarpartida,invitacion)", {"Reparte(invitacionajuego)", "AbreAntesala", "Texto"}}},

    // Deals: from anyone while searching, then the search is over; the lower id's when two finders cross;
    // a rematch only from the opponent, for no more than the last bet.
    {{"Buscando", "Trato(el)"},
     {"Esperando(iniciarpartida,busqueda)", {"RetiraBusqueda", "Envia(devuelvomisdatos>c7)"}}},
    {{"Buscando", "Trato(el, mas caro)"},
     {"Esperando(iniciarpartida,busqueda)", {"RetiraBusqueda", "Envia(devuelvomisdatos>c7)"}}},
    {{"Buscando", "Trato(otro)"},
     {"Esperando(iniciarpartida,busqueda)", {"RetiraBusqueda", "Envia(devuelvomisdatos>c9)"}}},
    {{"Esperando(devuelvomisdatos,busqueda)", "Trato(el)"},
     {"Esperando(iniciarpartida,busqueda)", {"Envia(devuelvomisdatos>c7)"}}},
    {{"Esperando(devuelvomisdatos,busqueda)", "Trato(el, mas caro)"},
     {"Esperando(iniciarpartida,busqueda)", {"Envia(devuelvomisdatos>c7)"}}},
    {{"Esperando(devuelvomisdatos,busqueda,lobby)", "Trato(el)"},
     {"Esperando(iniciarpartida,busqueda)", {"Envia(devuelvomisdatos>c7)"}}},
    {{"Esperando(devuelvomisdatos,busqueda,lobby)", "Trato(el, mas caro)"},
     {"Esperando(iniciarpartida,busqueda)", {"Envia(devuelvomisdatos>c7)"}}},
    {{"Decidida(ReparteEl)", "Trato(el)"},
     {"Esperando(iniciarpartida,revancha)", {"Envia(devuelvomisdatos>c7)"}}},
    {{"Esperando(devuelvomisdatos,busqueda)", "Devuelto"},
     {"Jugando", {"Envia(iniciarpartida>c7)", "Empieza"}}},
    {{"Esperando(devuelvomisdatos,revancha)", "Devuelto"},
     {"Jugando", {"Envia(iniciarpartida>c7)", "Empieza"}}},
    {{"Esperando(iniciarpartida,busqueda)", "Iniciar"}, {"Jugando", {"Empieza"}}},
    {{"Esperando(iniciarpartida,invitacion)", "Iniciar"}, {"Jugando", {"Empieza"}}},
    {{"Esperando(iniciarpartida,revancha)", "Iniciar"}, {"Jugando", {"Empieza"}}},
    {{"Esperando(iniciarpartida,invitacion)", "Rechazo(el)"}, {"EnLobby", {"AbreLobby"}}},
    {{"Esperando(iniciarpartida,invitacion)", "InvitacionEntregada"},
     {"Esperando(iniciarpartida,invitacion)", {"Texto"}}},

    // The match, its end and the rematch.
    {{"Jugando", "Final"}, {"Decidida(Nadie)", {"Termina"}}},
    {{"Jugando", "AceptaInvitacion"}, {"Jugando", {"Reconfirma"}}},
    {{"Decidida(Nadie)", "PideRevancha"}, {"Decidida(PediYo)", {"Envia(Revancha?>c7)"}}},
    {{"Decidida(PidioEl)", "PideRevancha"},
     {"Decidida(ReparteEl)", {"LimpiaGrupo", "Envia(Allá\nVoy!>c7)", "AguardaReparto"}}},
    {{"Decidida(Nadie)", "BurbujaDeRevancha(pregunta)"}, {"Decidida(PidioEl)", {}}},
    {{"Decidida(Nadie)", "BurbujaDeRevancha(respuesta)"}, {"Decidida(PidioEl)", {}}},
    {{"Decidida(PediYo)", "BurbujaDeRevancha(pregunta)"}, {"Decidida(ReparteEl)", {}}},
    {{"Decidida(PediYo)", "BurbujaDeRevancha(respuesta)"}, {"Decidida(RepartoYo)", {"TiraRevancha"}}},
    {{"Decidida(ReparteEl)", "SinReparto"}, {"EnLobby", {"Envia(Me Fui!>c7)", "AbreLobby"}}},
    {{"Esperando(iniciarpartida,revancha)", "SinReparto"}, {"EnLobby", {"Envia(Me Fui!>c7)", "AbreLobby"}}},
};

// Gives the names of the phases, so that the table's keys can be checked against them.
std::vector<std::string> fasesDe(const std::vector<Fase>& fases) {
    std::vector<std::string> nombres;
    nombres.reserve(fases.size());
    for (const Fase& fase : fases) nombres.push_back(nombre(fase));
    return nombres;
}

// Matches a decided match whatever the step of its rematch.
bool decidida(const std::string& fase) {
    return fase.starts_with("Decidida");
}
// Phases in which the rematch was agreed and this side waits on the other for the deal or the
// start. If the opponent goes now, regla() expects a return to the lobby; in other phases that
// take SeFue the phase stays as it is.
bool sinPantalla(const std::string& fase) {
    return fase == "Decidida(ReparteEl)" || fase == "Esperando(iniciarpartida,revancha)";
}
// A rematch that this player has asked for or agreed to. The suffix ",revancha)" catches both
// waits of a rematch; Decidida(Nadie) and Decidida(PidioEl) are left out, because there he has not
// answered yet.
bool pedida(const std::string& fase) {
    return fase.ends_with(",revancha)") || fase == "Decidida(PediYo)" || fase == "Decidida(ReparteEl)" ||
           fase == "Decidida(RepartoYo)";
}

// What a phase does with the events that every phase takes.
std::optional<Tras> regla(const std::string& fase, const std::string& evento) {
    const std::vector<std::string> alLobby{"AbreLobby"};
    const std::vector<std::string> seFue{"QuitaControl", "OcultaRevancha"};
    // Appends AbreLobby after the effects passed in, so whatever must be sent or hidden comes
    // before the lobby opens. The list is taken by value, which leaves the shared seFue unchanged
    // for later uses.
    const auto vaAlLobbyTras = [](std::vector<std::string> antes) {
        antes.emplace_back("AbreLobby");
        return Tras{"EnLobby", antes};
    };
    // Agrees with the phases that en() puts in the lobby room.
    // "Esperando(devuelvomisdatos,busqueda,lobby)" does not count, since its match record already
    // has a room of its own.
    const bool enElLobby = fase == "EnLobby" || fase == "Buscando" || fase.starts_with("Repartiendo");
    if (evento == "AlLobby") return Tras{"EnLobby", alLobby};
    if (evento == "Cancela")
        return Tras{"EnLobby", {"RetiraBusqueda", "AbreLobby", "Envia(notificarcancelacion>c7)"}};
    if (evento == "DejaResultado") return vaAlLobbyTras({"Envia(Me Fui!>c7)"});
    if (evento == "MeRindo") return vaAlLobbyTras({"Envia(merindo>c7)"});
    // Both outcomes remove the control and hide the rematch. For example, Jugando stays Jugando,
    // while Decidida(ReparteEl) goes on to EnLobby with AbreLobby as the third effect.
    if (evento == "SeFue") return sinPantalla(fase) ? vaAlLobbyTras(seFue) : Tras{fase, seFue};
    // A surrender wins the match unless it is already over. For the decided phases the first test
    // is enough; pedida() adds the two rematch waits, whose names start with "Esperando".
    if (evento == "Rendicion") {
        if (decidida(fase) || fase == "Despedida" || pedida(fase)) return std::nullopt;
        return Tras{"Despedida", {"Gana", "AnotaVictoria"}};
    }
    if (evento == "Silencio(no cuenta)") return Tras{fase, {"QuitaControl", "Envia(muerto>c7)", "Aborta"}};
    if (evento == "Silencio(cuenta)") {
        std::vector<std::string> antes{"QuitaControl", "Envia(muerto>c7)"};
        // Has to come before the test for a decided match, because Decidida(PediYo) satisfies
        // both. It gets QuitaControl, Envia(muerto), QuitaControl and OcultaRevancha, whereas
        // Decidida(Nadie) stops after the first two.
        if (pedida(fase)) {
            antes.insert(antes.end(), seFue.begin(), seFue.end());
            return sinPantalla(fase) ? vaAlLobbyTras(antes) : Tras{fase, antes};
        }
        if (decidida(fase) || fase == "Despedida") return Tras{fase, antes};
        // A silence that counts, in a match not yet decided, is a win: the opponent is told first,
        // then the victory is given and recorded.
        antes.insert(antes.end(), {"Gana", "AnotaVictoria"});
        return Tras{"Despedida", antes};
    }
    if (evento.starts_with("Muerto")) {
        // A notice about another room is ignored unless this player is in a lobby phase, where the
        // room makes no difference and the outcome is the same as for "Muerto".
        if (evento == "Muerto(otra sala)" && !enElLobby) return std::nullopt;
        // Asked before the aborted case, so once the match is decided it no longer matters whether
        // the notice says aborted. Of the decided phases, Decidida(ReparteEl) alone leads to the
        // lobby.
        if (decidida(fase)) return sinPantalla(fase) ? vaAlLobbyTras(seFue) : Tras{fase, seFue};
        if (evento == "Muerto(abortada)") return Tras{fase, {"QuitaControl", "Aborta"}};
        return Tras{"Despedida", {"QuitaControl", "Pierde"}};
    }
    // The keep-alive answers in the match's room only, and counts only the opponent's answers in it.
    const bool enLaSala = fase == "Jugando" || decidida(fase);
    // An empty effect list is not the same as std::nullopt: the phase takes the event and merely
    // has nothing to do, so atendido stays true.
    if (evento == "EmpiezaLaVigilancia") return Tras{fase, {}};
    // Only a match in play has a turn.
    if (evento.starts_with("EnElTurno") && fase == "Jugando") return Tras{fase, {}};
    // A first tick asks the opponent in any phase. Giving up depends on how many ticks went
    // unanswered, which a single event cannot show; the keep-alive test covers that.
    if (evento == "Latido") return Tras{fase, {"Envia(alive>c7)"}};
    // The comparison is exact, so "Alive(otra sala)" falls through to the end and counts as
    // unawaited, as does "StillAlive(otro)" below.
    if (evento == "Alive" && enLaSala) return Tras{fase, {"Envia(stillalive>c7)"}};
    if (evento == "StillAlive" && enLaSala) return Tras{fase, {}};
    if (evento == "VigilaSiHayPartida" && enLaSala) return Tras{fase, {"Vigila"}};
    // Before the last tile the opponent's "Me Fui!" must not call off the watch.
    if (evento == "BurbujaDeSalida" && (decidida(fase) || fase == "Despedida" || pedida(fase)))
        return regla(fase, "SeFue");
    // A silenced friend's invitation is not shown, in any phase.
    if (evento == "LlegaInvitacion") return Tras{fase, {"MuestraInvitacion"}};
    // The variant "InvitacionRetirada(por otro)", in which the two ids differ, does not match and
    // ends as unawaited.
    if (evento == "InvitacionRetirada") return Tras{fase, {"QuitaInvitacion"}};
    // Covers the plain and the confirmed acceptance. In Jugando the plain one never gets here,
    // because kTabla has a row that answers it with Reconfirma; so the surrender below belongs to
    // the confirmed one.
    if (evento.starts_with("AceptaInvitacion")) {
        std::vector<std::string> efectos;
        if (fase == "Buscando") efectos.emplace_back("RetiraBusqueda");
        if (fase == "Jugando") efectos.emplace_back("Envia(merindo>c7)");
        // What the player leaves behind is settled first: a search is withdrawn, a match is
        // surrendered, an invitation of his own is cancelled. Those packets go to c7, the old
        // opponent, while the start goes to c9, who sent the accepted invitation.
        if (fase == "Esperando(iniciarpartida,invitacion)")
            efectos.emplace_back("Envia(notificarcancelacion>c7)");
        efectos.insert(efectos.end(), {"TomaLaPantalla", "Envia(iniciarpartida>c9)", "Empieza"});
        return Tras{"Jugando", efectos};
    }
    // No rule applies; the caller then expects the same phase, no effects and atendido false.
    return std::nullopt;
}

TEST(EstadoOnline, EveryPhaseTakesEveryEventAsTheTableSays) {
    for (const Fase& fase : kFases) {
        // One starting state serves all events of the phase, because tras() leaves it unchanged.
        // No event sees what an earlier one did.
        const Estado antes = en(fase);
        for (const auto& [evento, cual] : kEventos) {
            const Clave clave{nombre(fase), evento};
            SCOPED_TRACE(clave.first + " + " + evento);
            // The table goes before the rules, so a row can override what regla() says for the
            // same pair. The map holds one row per key, so a second row for a pair would add no
            // check.
            const auto enTabla = kTabla.find(clave);
            const Tras nada{clave.first, {}, false};
            // A pair found in neither place must leave the phase alone and be reported as
            // unawaited. Forgetting a row therefore fails the sweep as soon as the transition does
            // anything.
            const Tras esperado =
                enTabla != kTabla.end() ? enTabla->second : regla(clave.first, evento).value_or(nada);
            EXPECT_EQ(tras(antes, cual), esperado);
        }
    }
}

// A misspelt key would never be looked up by the sweep, and its row would silently check nothing.
// This test makes such a row fail.
TEST(EstadoOnline, TheTableNamesOnlyPhasesAndEventsThatExist) {
    const std::vector<std::string> fases = fasesDe(kFases);
    for (const auto& [clave, resultado] : kTabla) {
        EXPECT_NE(std::ranges::find(fases, clave.first), fases.end()) << clave.first;
        // The projection compares the name alone, the first member of each pair, so the event
        // values need no equality operator.
        EXPECT_NE(std::ranges::find(kEventos, clave.second, &std::pair<std::string, Evento>::first),
                  kEventos.end())
            << clave.second;
    }
}

// ---- The match record ----

TEST(EstadoOnline, OnlyTheDealThatIsAwaitedReplacesTheMatch) {
    // A search takes the first deal that arrives, which moves it on to the wait for the start.
    Estado estado = transita(en(Buscando{}), trato(kEl)).estado;
    EXPECT_EQ(estado.data.partida.palabra, "LEON");
    EXPECT_EQ(estado.data.oponente, kEl);

    // A second deal, from the same finder or from another, lands after the first was taken.
    for (const Trato& tarde : {trato(kEl), trato(kOtro)}) {
        // The late deals carry another word, so accepting one of them would turn LEON into
        // OSTEOPOROSIS.
        Trato otro = tarde;
        otro.reparto.partida.palabra = "OSTEOPOROSIS";
        otro.reparto.partida.roompartida = "otra";
        estado = transita(estado, otro).estado;
    }
    // The start brings the player into the room that the accepted deal named; until then the deal
    // had only filled the match record.
    estado = transita(estado, Iniciar{}).estado;
    EXPECT_EQ(estado.actualroom, "otra");
    // Late events of three kinds now hit a running match. Each would overwrite something checked
    // below: the word, or kEl as the opponent.
    for (const Evento& tarde : {Evento(trato(kEl)), Evento(Repartida{.partida = partida("OSTEOPOROSIS")}),
                                Evento(Devuelto{.oponente = kOtro})}) {
        estado = transita(estado, tarde).estado;
    }
    // The end adds the result to the record and must leave its word and opponent as the deal set
    // them.
    estado = transita(estado, Final{.ganador = Lado::Yo}).estado;
    EXPECT_EQ(estado.data.partida.palabra, "LEON");
    EXPECT_EQ(estado.data.oponente, kEl);
    EXPECT_EQ(estado.data.partida.resultado, Resultado::Victoria);
}

TEST(EstadoOnline, TheRematchDealerAddsTheResultAndTheLobbyForgetsTheRoom) {
    // The record holds a victory from en(). Dealing the rematch books it on both sides, one win
    // here and one defeat for the opponent, before the new word's match is played.
    Estado estado = en(Decidida{.revancha = Paso::RepartoYo});
    estado = transita(estado, Repartida{.partida = partida("LEON")}).estado;
    EXPECT_EQ(estado.data.yo.ganados, 1);
    EXPECT_EQ(estado.data.oponente.perdidos, 1);

    // Leaving resets both rooms to the lobby and lowers mensajescomunes, so leaving a second time
    // opens the lobby without repeating the farewell.
    estado = transita(estado, DejaResultado{}).estado;
    EXPECT_EQ(estado.actualroom, kLobby);
    EXPECT_EQ(estado.data.partida.roompartida, kLobby);
    EXPECT_FALSE(estado.mensajescomunes);
    // Only another way into the lobby owes "Me Fui!" again.
    EXPECT_EQ(tras(estado, DejaResultado{}), (Tras{"EnLobby", {"AbreLobby"}}));
    EXPECT_TRUE(transita(estado, AlLobby{}).estado.mensajescomunes);
}

// Several phases share a number: a search still counts as being in the lobby, and a rematch asked
// by the opponent leaves the match Finalizada. Only when this player asks does it become
// RevanchaPedida.
TEST(EstadoOnline, StatusNumbersFollowThePhase) {
    const std::vector<std::pair<Fase, EstatusJuego>> casos{
        {EnLobby{}, EstatusJuego::EnLobby},
        {Buscando{}, EstatusJuego::EnLobby},
        {Esperando{.respuesta = Codigo::IniciarPartida, .origen = Origen::Invitacion},
         EstatusJuego::EsperandoAmigo},
        {Jugando{}, EstatusJuego::EnPartida},
        {Decidida{.revancha = Paso::PidioEl}, EstatusJuego::Finalizada},
        {Decidida{.revancha = Paso::PediYo}, EstatusJuego::RevanchaPedida},
        {Despedida{}, EstatusJuego::Finalizada},
    };
    for (const auto& [fase, estatus] : casos) EXPECT_EQ(estatusjuego(en(fase)), estatus) << nombre(fase);
}

// ---- The turn ----

using namespace turno;  // NOLINT(google-build-using-namespace): the events of a turn, in the rows below

// Gives that many one-second ticks; a negative count would turn into a huge size in the cast.
std::vector<EventoDelTurno> segundos(int cuantos) {
    return std::vector<EventoDelTurno>(static_cast<std::size_t>(cuantos), Segundo{});
}

// Joins two runs of events in order, so that a row can say "start, then 19 ticks".
std::vector<EventoDelTurno> y(std::vector<EventoDelTurno> antes, const std::vector<EventoDelTurno>& despues) {
    antes.insert(antes.end(), despues.begin(), despues.end());
    return antes;
}

// One row of the turn table. The events in antes only prepare the board and their effects are not
// checked; efectos lists what the single evento gives.
struct Caso {
    std::string regla;
    std::string palabra;
    std::vector<EventoDelTurno> antes;
    EventoDelTurno evento;
    std::string
        turno;  // the step, the clock's side and its seconds left, this player's tiles and the other's
    std::vector<std::string> efectos;
};

// Writes a turn on one line: "Jugando yo 15s 0-0" is this player's turn with his clock at 15 and
// no tile found by either side. The step names follow the enum's order.
std::string describe(const Turno& turno) {
    static constexpr std::array kPasos{"Esperando", "Jugando", "Pasando", "Terminado"};
    return std::string(kPasos.at(static_cast<std::size_t>(turno.paso))) + " " +
           (turno.reloj == Lado::Yo ? "yo" : "el") + " " + std::to_string(turno.segundos) + "s " +
           std::to_string(turno.mias()) + "-" + std::to_string(turno.suyas);
}

// Starts the turn without the free letter, so that a row begins with no tiles found and its counts
// come from its own keys.
const EventoDelTurno kEmpieza = TuTurno{.conLetra = false};

// Ticks count up: 14 and one more read 15s and sound the clock, 19 and one more reach 20, pass the
// turn and read 0s on the other side. Tiles are numbered from 0 without spaces, so the second E of
// "ÉL SUEÑA" is tile 4. Effects are compared in order, and it differs by row: A in RATA reveals 3
// before 1, while the free letter reveals 0 before 4.
const std::vector<Caso> kTurnos{
    {"a hit keeps the turn, a tile a move",
     "RATA",
     {kEmpieza},
     Pulsa{U'A'},
     "Jugando yo 0s 2-0",
     {"Marca(A)", "Revela(3)", "Suena", "Juega(encontro 1)", "Revela(1)", "Suena", "Juega(encontro 2)"}},
    {"a miss passes the turn at once, and the clock with it",
     "RATA",
     {kEmpieza},
     Pulsa{U'Z'},
     "Pasando el 0s 0-0",
     {"Marca(Z, no)", "Juega(fallo)"}},
    {"a hit gives the turn its whole time again",
     "RATA",
     y({kEmpieza}, segundos(19)),
     Pulsa{U'T'},
     "Jugando yo 0s 1-0",
     {"Marca(T)", "Revela(2)", "Suena", "Juega(encontro 1)"}},
    {"20 s without a hit pass the turn",
     "RATA",
     y({kEmpieza}, segundos(19)),
     Segundo{},
     "Pasando el 0s 0-0",
     {"Juega(tiempo)"}},
    {"the clock warns at 15 s",
     "RATA",
     y({kEmpieza}, segundos(14)),
     Segundo{},
     "Jugando yo 15s 0-0",
     {"Suena(reloj)"}},
    {"a turn given up tells its time again until the echo",
     "RATA",
     y({kEmpieza}, segundos(39)),
     Segundo{},
     "Pasando yo 0s 0-0",
     {"Juega(tiempo)"}},
    {"a waiting clock changes side and tells nothing",
     "RATA",
     y({Espera{}}, segundos(19)),
     Segundo{},
     "Esperando yo 0s 0-0",
     {}},
    {"a waiting board takes no key", "RATA", {Espera{}}, Pulsa{U'A'}, "Esperando el 0s 0-0", {}},
    {"the opponent's tile starts his time again",
     "RATA",
     y({Espera{}}, segundos(12)),
     OponenteEncontro{3},
     "Esperando el 0s 0-3",
     {}},
    {"the first turn gives the first tile's key, É by its E",
     "ÉL SUEÑA",
     {},
     TuTurno{},
     "Jugando yo 0s 2-0",
     {"Marca(E)", "Revela(0)", "Suena", "Juega(encontro 1)", "Revela(4)", "Suena", "Juega(encontro 2)"}},
    {"only the first turn has the free letter",
     "RATA",
     {TuTurno{}, Pulsa{U'Z'}, Espera{}},
     TuTurno{},
     "Jugando yo 0s 1-0",
     {}},
    {"a quill waits for the player's turn",
     "MURCIÉLAGO",
     {},
     PidePluma{},
     "Esperando el 0s 0-0",
     {"AvisoDePluma(turno)"}},
    {"a quill in turn is spent on a hidden tile",
     "MURCIÉLAGO",
     {kEmpieza},
     PidePluma{},
     "Jugando yo 0s 0-0",
     {"GastaPluma"}},
    {"a quill's tile stands out",
     "MURCIÉLAGO",
     {kEmpieza},
     Pulsa{.tecla = U'M', .pluma = true},
     "Jugando yo 0s 1-0",
     {"Marca(M)", "Resalta(0)", "Revela(0)", "Suena", "Juega(encontro 1)"}},
    {"three quills are the limit",
     "MURCIÉLAGO",
     {kEmpieza, Pulsa{.tecla = U'M', .pluma = true}, Pulsa{.tecla = U'U', .pluma = true},
      Pulsa{.tecla = U'R', .pluma = true}},
     PidePluma{},
     "Jugando yo 0s 3-0",
     {"AvisoDePluma(limite)"}},
    {"without quills the pen does nothing",
     "MURCIÉLAGO",
     {kEmpieza},
     PidePluma{.quedan = false},
     "Jugando yo 0s 0-0",
     {}},
    {"the last tile wins and takes the keys away",
     "OSO",
     {kEmpieza, Pulsa{U'O'}},
     Pulsa{U'S'},
     "Terminado yo 0s 3-0",
     {"Marca(S)", "Revela(1)", "Suena", "QuitaMandos", "Juega(ganador)"}},
    {"after the last tile nothing moves",
     "OSO",
     {kEmpieza, Pulsa{U'O'}, Pulsa{U'S'}},
     Segundo{},
     "Terminado yo 0s 3-0",
     {}},
};

TEST(EstadoOnline, TheTurnTakesEveryKeyTickAndEchoAsTheTableSays) {
    for (const Caso& caso : kTurnos) {
        SCOPED_TRACE(caso.regla);
        // The row's word lives in the turn itself; the match record still says OSO, which plays no
        // part in these rows.
        Estado estado = en(Jugando{.turno = Turno(caso.palabra)});
        for (const EventoDelTurno& antes : caso.antes) estado = transita(estado, EnElTurno{antes}).estado;
        const Transicion t = transita(estado, EnElTurno{caso.evento});
        std::vector<std::string> efectos;
        for (const Efecto& efecto : t.efectos) efectos.push_back(nombre(efecto));
        // std::get throws if the phase is no longer Jugando. So the last tile ends the turn as
        // Terminado but not the phase, which moves on with the separate Final event.
        EXPECT_EQ(describe(std::get<Jugando>(t.estado.fase).turno), caso.turno);
        EXPECT_EQ(efectos, caso.efectos);
    }
}

TEST(EstadoOnline, EachMatchStartsItsOwnTurnWaiting) {
    // The start builds a fresh turn from the word in the match record, here LEON with its 4 tiles.
    // It begins waiting on the other's clock, even though the record's turno names this player.
    Estado estado = en(Esperando{.respuesta = Codigo::IniciarPartida, .origen = Origen::Busqueda});
    estado.data.partida.palabra = "LEON";
    estado = transita(estado, Iniciar{}).estado;
    const Turno& turno = std::get<Jugando>(estado.fase).turno;
    EXPECT_EQ(turno.adivinanza.total(), 4);
    EXPECT_EQ(describe(turno), "Esperando el 0s 0-0");
}

// ---- The keep-alive ----

// Each tick asks whether the opponent is there, until he has left more ticks unanswered than are put up with.
TEST(EstadoOnline, TheWatchGivesUpASilentOpponentAndTheMatchCountsOnlyAfterEnoughAnswers) {
    struct Caso {
        Fase fase;
        int respuestas;  // the opponent's, before he falls silent
        int silencios;   // the ticks that pass unanswered before the last
        Tras ultimo;
    };
    // In play, 5 ticks may pass unanswered and the sixth gives up; elsewhere it is 2 and the
    // third. With 5 answers the match is aborted, with 6 it is won. The two cases outside play
    // keep their phase and send no "muerto".
    const std::vector<Caso> casos{
        {Jugando{}, 5, 5, {"Jugando", {"QuitaControl", "Envia(muerto>c7)", "Aborta"}}},
        {Jugando{}, 6, 5, {"Despedida", {"QuitaControl", "Envia(muerto>c7)", "Gana", "AnotaVictoria"}}},
        {Decidida{}, 6, 2, {"Decidida(Nadie)", {"QuitaControl", "OcultaRevancha"}}},
        {Esperando{.respuesta = Codigo::IniciarPartida, .origen = Origen::Invitacion},
         0,
         2,
         {"Esperando(iniciarpartida,invitacion)", {"QuitaControl", "OcultaRevancha"}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(nombre(caso.fase) + " " + std::to_string(caso.respuestas));
        // Counting begins with the watch, so it has to start before the first tick.
        Estado estado = transita(en(caso.fase), EmpiezaLaVigilancia{}).estado;
        for (int i = 0; i < caso.respuestas; ++i) {
            estado = transita(estado, Latido{}).estado;
            // Only the opponent's answer, in this match's room, counts.
            estado = transita(estado, StillAlive{.miid = "c9", .room = "sala"}).estado;
            // The stranger's answer and the one from another room must not add up: if they did, 5
            // rounds would give 15 answers and the first case would end in a victory instead of
            // being aborted.
            estado = transita(estado, StillAlive{.miid = "c7", .room = "otra"}).estado;
            estado = transita(estado, StillAlive{.miid = "c7", .room = "sala"}).estado;
        }
        for (int i = 0; i < caso.silencios; ++i) {
            // tras() checks the tick without keeping its state, and the next line applies the same
            // tick for real. Together they count as one unanswered tick, not two.
            ASSERT_EQ(tras(estado, Latido{}), (Tras{nombre(caso.fase), {"Envia(alive>c7)"}})) << i;
            estado = transita(estado, Latido{}).estado;
        }
        // One tick beyond the tolerated silence brings the outcome.
        EXPECT_EQ(tras(estado, Latido{}), caso.ultimo);
    }
    // A watch that starts again starts from nothing.
    Estado estado = en(Jugando{});
    // Five unanswered ticks leave this match one short of giving up. After the restart the next
    // tick must ask again; without the reset it would be the sixth and end the match.
    for (int i = 0; i < 5; ++i) estado = transita(estado, Latido{}).estado;
    estado = transita(estado, EmpiezaLaVigilancia{}).estado;
    EXPECT_EQ(tras(estado, Latido{}), (Tras{"Jugando", {"Envia(alive>c7)"}}));
}

// ---- Two games, each the other's line ----

// Hands every packet that one game sends to the other, as its chat layer would, until both are quiet.
class DosJuegos {
public:
    // Ana is game 0 and Eva game 1; these indices address games and events throughout the class.
    DosJuegos(Estado ana, Estado eva) : juegos_{std::move(ana), std::move(eva)} {}

    // What is already on the wire arrives before all that it leads to.
    void ocurre(std::vector<std::pair<int, Evento>> eventos) {
        // Each pending event is paired with the game that receives it. New ones join the back, so
        // events arrive in the order they were sent, and the loop ends once no transition produces
        // another.
        pendientes_ = std::move(eventos);
        while (!pendientes_.empty()) {
            // Copies the front element before it is erased; a reference would dangle by the time
            // the event is applied.
            const auto [cual, siguiente] = pendientes_.front();
            pendientes_.erase(pendientes_.begin());
            Transicion t = transita(juegos_.at(cual), siguiente);
            // The new state is stored before the effects are delivered, because entrega() reads
            // the sender's record from juegos_. A deal must carry the data as they are after the
            // transition.
            juegos_.at(cual) = std::move(t.estado);
            for (const Efecto& efecto : t.efectos) entrega(cual, efecto);
        }
    }

    const Estado& operator[](int quien) const { return juegos_.at(quien); }

private:
    void entrega(int de, const Efecto& efecto) {
        // There are two games, so the other index is 1 minus the sender's: 0 gives 1, and 1 gives
        // 0.
        const int a = 1 - de;
        const partidaDAT& data = juegos_.at(de).data;
        // The effect does not bring the deal along; it is put together from the sender's own data
        // and the receiver's, and arrives as a Trato.
        if (std::holds_alternative<efecto::Reparte>(efecto)) {
            pendientes_.emplace_back(a, Trato{.reparto = {.jugador = data.yo, .partida = data.partida},
                                              .yo = juegos_.at(a).data.yo,
                                              .coronas = 1000});
        }
        // A word request is answered to the game that made it, not to the other one. The word
        // depends on the asker, TRAQUEA for Ana and OSTEOPOROSIS for Eva, so the final record
        // shows who dealt.
        if (std::holds_alternative<efecto::TiraRevancha>(efecto))
            pendientes_.emplace_back(de, Repartida{.partida = partida(de == 0 ? "TRAQUEA" : "OSTEOPOROSIS")});
        const auto* envio = std::get_if<efecto::Envia>(&efecto);
        // Effects on the screen or the board have no meaning for the other game and end here.
        if (!envio) return;
        const std::string codigo = envio->paquete.texto("codigo");
        // The reply to a deal carries the sender's data as the opponent's; together with the start
        // below, it completes the handshake: deal, reply, start.
        if (codigo == "devuelvomisdatos") pendientes_.emplace_back(a, Devuelto{.oponente = data.yo});
        if (codigo == "iniciarpartida") pendientes_.emplace_back(a, Iniciar{});
        if (envio->paquete.cierto("revancha"))
            pendientes_.emplace_back(a, BurbujaDeRevancha{.titulo = envio->paquete.texto("titulo")});
    }

    std::array<Estado, 2> juegos_;
    std::vector<std::pair<int, Evento>> pendientes_;
};

// Like en(), but from the given player's side, so that the same match can be set up for each of
// the two.
Estado de(const DatosJugador& yo, const DatosJugador& el, Fase fase) {
    Estado estado = en(std::move(fase));
    estado.data.yo = yo;
    estado.data.oponente = el;
    return estado;
}

TEST(EstadoOnline, TwoFindersWhoDealtToEachOtherPlayTheLowerIdsDeal) {
    // Both have sent a deal and await the reply, so each is about to receive a deal instead of the
    // answer it expects.
    const Fase repartio{Esperando{.respuesta = Codigo::DevuelvoMisDatos, .origen = Origen::Busqueda}};
    std::array juegos{de(kYo, kEl, repartio), de(kEl, kYo, repartio)};
    juegos[0].data.partida = partida("TRAQUEA", "20-7");
    juegos[1].data.partida = partida("OSTEOPOROSIS", "7-20");
    // Both deals are on the wire before either arrives.
    const auto trato = [&juegos](int de) {
        // Built by hand because the deals were sent before the line exists. The receiver's yo is
        // the dealer's opponent.
        const partidaDAT& data = juegos.at(de).data;
        return Trato{
            .reparto = {.jugador = data.yo, .partida = data.partida}, .yo = data.oponente, .coronas = 1000};
    };
    // Both deals are taken from the untouched starting states, as if sent before either side heard
    // from the other.
    const Trato deAna = trato(0);
    const Trato deEva = trato(1);
    DosJuegos linea(juegos[0], juegos[1]);
    // Ana's deal reaches Eva, whose id 7 is lower than 20, so hers stands. Eva's deal then reaches
    // Ana, who takes it and replies; Eva answers with the start, and both play OSTEOPOROSIS in
    // room "7-20".
    linea.ocurre({{1, deAna}, {0, deEva}});
    for (int quien : {0, 1}) {
        EXPECT_TRUE(std::holds_alternative<Jugando>(linea[quien].fase)) << quien;
        EXPECT_EQ(linea[quien].data.partida.palabra, "OSTEOPOROSIS") << quien;
        EXPECT_EQ(linea[quien].actualroom, "7-20") << quien;
    }
}

// The rematch that came of the first wait was played out quickly, and the next one is being waited for.
TEST(EstadoOnline, AWaitForADealEndsOnlyByItsOwnTime) {
    Estado estado = en(Decidida{.revancha = Paso::PidioEl});
    // Agrees to a rematch and returns the number of the wait it begins. AguardaReparto must be the
    // last effect; otherwise -1 comes back.
    const auto espera = [&estado] {
        const Transicion t = transita(estado, PideRevancha{});
        estado = t.estado;
        const auto* aguarda = std::get_if<efecto::AguardaReparto>(&t.efectos.back());
        return aguarda ? aguarda->vez : -1;
    };
    const int primera = espera();
    // Only the phase is put back, standing in for a rematch already played. The rest of the state
    // survives, so the second wait gets a number of its own.
    estado.fase = Decidida{.revancha = Paso::PidioEl};
    const int segunda = espera();
    ASSERT_NE(primera, segunda);

    // The first wait's timeout arrives during the second and must be ignored, or it would throw
    // the player out of a rematch still being dealt. Only the matching number ends the wait.
    EXPECT_EQ(tras(estado, SinReparto{.vez = primera}), (Tras{"Decidida(ReparteEl)", {}, false}));
    EXPECT_EQ(tras(estado, SinReparto{.vez = segunda}).fase, "EnLobby");
}

TEST(EstadoOnline, ARematchAskedByBothAtOnceIsDealtOnce) {
    const Fase decidida{Decidida{}};
    for (const bool anaPrimero : {true, false}) {
        DosJuegos juegos(de(kYo, kEl, decidida), de(kEl, kYo, decidida));
        // Each presses before the other's question arrives: the presses are applied alone, the bubbles later.
        Estado ana = transita(juegos[0], PideRevancha{}).estado;
        // The effects of both presses are dropped here, so no bubble is delivered yet and both
        // games stand at Decidida(PediYo).
        Estado eva = transita(juegos[1], PideRevancha{}).estado;
        juegos = DosJuegos(ana, eva);
        const BurbujaDeRevancha pregunta{.titulo = "Revancha?"};
        // Delivers the two questions in either order. Ana, with the higher id, turns to waiting
        // for the deal, while Eva requests a word and deals it; the rest of the handshake runs
        // over the line until both are playing.
        juegos.ocurre({{anaPrimero ? 0 : 1, pregunta}, {anaPrimero ? 1 : 0, pregunta}});
        for (int quien : {0, 1}) {
            EXPECT_TRUE(std::holds_alternative<Jugando>(juegos[quien].fase)) << quien;
            // Eva's id is the lower, so she deals.
            EXPECT_EQ(juegos[quien].data.partida.palabra, "OSTEOPOROSIS") << quien;
        }
    }
}

}  // namespace
}  // namespace online
