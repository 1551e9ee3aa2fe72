/*
 * Drives the room service through a chain of requests, where each reply handler sends the next
 * one. Connecting leads to a search for a room; a hit leads to a subscription, while a miss leads
 * to creating a room, joining it and then subscribing. Along the way the handlers write the status
 * line and pass events to the single listener. The id of the room is kept only once the
 * subscription succeeds, and later arrivals are checked against it.
 */
#include "legacy/primera/appw.hpp"

#include <array>

#include "shell/json.hpp"

namespace legacy::primera {
namespace {

namespace json = shell::json;
using platform::RoomReply, platform::RoomResult;
using enum EventoDeSala::Tipo;

constexpr Millis kFotograma{1000 / platform::kFramesPerSecond};
constexpr double kAltoDelEstado = 22;

int codigo(RoomResult resultado) {
    return static_cast<int>(resultado);
}

// The rooms carry no real match, so all but the name are samples.
json::Valor fichaDe(const std::string& usuario) {
    return {{"usuario", usuario}, {"ganados", 10}, {"derrotas", 5}};
}

}  // namespace

// Empty fields are left out: a JoinRoomDone with result 0 and room 7 reads "joinroomdone 0 7".
std::string describe(const EventoDeSala& evento) {
    // Indexed by the value of Tipo, so the names must keep the order of its enumerators; `at`
    // throws for one without a name.
    constexpr std::array kNombres{"connect",        "joinroomdone", "createroomdone", "suscriberoomdone",
                                  "userjoinedroom", "roomupdate",   "owner"};
    std::string linea = kNombres.at(static_cast<std::size_t>(evento.tipo));
    linea += ' ' + std::to_string(evento.result);
    for (const std::string& dato : {evento.roomId, evento.roomName, evento.userName.value_or("")}) {
        if (!dato.empty()) linea += ' ' + dato;
    }
    return linea;
}

platform::RoomKeys clavesDeSalas(const platform::Settings& ajustes) {
    return {ajustes.roomsApiKey, ajustes.roomsSecretKey};
}

// The handlers are made while the members after the client do not exist yet, so manejadores may
// only bind `this` and not use them.
Appw::Appw(App& app)
    : app_(app), cliente_(*app.plataforma.rooms, clavesDeSalas(app.plataforma.settings), manejadores()) {}

// The handlers hold a pointer to this object, so it must stay where it was built. The two written
// out here only log and never reach the listener.
platform::RoomHandlers Appw::manejadores() {
    const auto anotaDatos = [this](RoomResult resultado) {
        app_.log("datos del usuario " + std::to_string(codigo(resultado)));
    };
    const auto anotaUsuario = [this](RoomResult, const platform::RoomUser& usuario) {
        // Data that cannot be decoded becomes an empty value, so the user is still logged.
        const json::Valor perfil = json::decodifica(usuario.customData).value_or(json::Valor{});
        app_.log(json::texto(json::campo(perfil, "nombre")).value_or("usuario sin perfil"));
    };
    return {.onConnect = std::bind_front(&Appw::alConectar, this),
            .onCreate = std::bind_front(&Appw::alCrear, this),
            .onJoin = std::bind_front(&Appw::alEntrar, this),
            .onSubscribe = std::bind_front(&Appw::alSuscribirse, this),
            .onRoomInfo = std::bind_front(&Appw::alSaberDeLaSala, this),
            .onCustomData = anotaDatos,
            .onUserInfo = anotaUsuario,
            .onUserJoined = std::bind_front(&Appw::alLlegarOtro, this),
            .onProperties = std::bind_front(&Appw::alCambiarLaSala, this)};
}

void Appw::nuevo(Listener listener) {
    listener_ = std::move(listener);
    // The status line and the pump are made once and kept, so a second call only changes the
    // listener and connects again.
    if (!estado_) ponEstado();
    // The timer calls into this object, which is why the destructor cancels it.
    if (!bombeo_.active()) bombeo_ = app_.plain.every(kFotograma, [this] { cliente_.pump(); });

    const Registro& Game = app_.Game;
    usuario_ = Game.usuario.value_or(Game.idusuario.value_or(app_.plataforma.system.deviceId()));
    cliente_.connect(usuario_);
}

// The room's id is cleared only after the three calls that need it, and the connection goes last
// because they all travel over it.
void Appw::ajustafinal() {
    cliente_.stopGame();
    cliente_.unsubscribe(sala_);
    cliente_.leaveRoom(sala_);
    cliente_.deleteRoom(sala_);
    sala_.clear();
    cliente_.disconnect();
}

void Appw::ponEstado() {
    const Group pie = app_.stage.group({app_.centro.x, app_.H - kAltoDelEstado / 2});
    pie.rect({.size = {app_.W, kAltoDelEstado}, .color = kInk, .alpha = 0.85});
    estado_ = pie.text({.text = "status", .size = 14, .color = kWhite, .maxWidth = app_.W - 20});
}

void Appw::alConectar(RoomResult resultado) {
    if (resultado == RoomResult::Success) {
        estado_.setText("Joining room..");
        // Asks for rooms with exactly one user, someone who is waiting for an opponent.
        cliente_.joinRoomInRange(1, 1, false);
    } else {
        informaDeFallo("Falló la conexión: ", resultado);
    }
    avisa({.tipo = Connect, .result = codigo(resultado)});
}

void Appw::alEntrar(const RoomReply& respuesta) {
    if (respuesta.result == RoomResult::Success) {
        cliente_.subscribe(respuesta.room.id);
        estado_.setText("subscribiendose");
    } else if (respuesta.result == RoomResult::NotFound) {
        creaSala();
        estado_.setText("creando su partida porque no habia nadie");
    } else {
        informaDeFallo("Falló la entrada a la sala: ", respuesta.result);
    }
    avisa({.tipo = JoinRoomDone, .result = codigo(respuesta.result), .roomId = respuesta.room.id});
}

void Appw::creaSala() {
    json::Valor ficha = fichaDe(usuario_);
    // The host's card also carries the word and the category; the guest's, sent on subscribing,
    // has neither.
    ficha["palabra"] = "PALABRA";
    ficha["categoria"] = 1;
    cliente_.createTurnRoom({.name = "VuZezezuruza",
                             .owner = usuario_,
                             .maxUsers = 2,
                             .properties = {{"result", ""}, {"usuario1", json::codifica(ficha)}},
                             .turnSeconds = 30});
}

void Appw::alCrear(const RoomReply& respuesta) {
    const auto& [resultado, sala] = respuesta;
    if (resultado == RoomResult::Success) {
        creoSala_ = true;
        // Creating a room does not seat its owner, so the join goes back through alEntrar, which
        // then subscribes.
        cliente_.joinRoom(sala.id);
    } else {
        informaDeFallo("Falló la creación de la sala: ", resultado);
    }
    avisa({.tipo = CreateRoomDone, .result = codigo(resultado), .roomId = sala.id, .roomName = sala.name});
}

void Appw::alSuscribirse(const RoomReply& respuesta) {
    if (respuesta.result != RoomResult::Success) {
        estado_.setText("Falló la suscripción a la sala");
        return avisa(
            {.tipo = SuscribeRoomDone, .result = codigo(respuesta.result), .roomId = respuesta.room.id});
    }
    sala_ = respuesta.room.id;
    // The host is told to wait, with a result that `logrado` does not take as success. The guest
    // gets no SuscribeRoomDone at all but a UserJoinedRoom without a name, since the opponent is
    // already there.
    if (creoSala_) {
        estado_.setText("Esperando otro jugador");
        return avisa({.tipo = SuscribeRoomDone, .result = EventoDeSala::kEsperando, .roomId = sala_});
    }
    estado_.setText("comienza el juego");
    avisa({.tipo = UserJoinedRoom, .roomId = sala_});
    // Adds the guest's card beside the `usuario1` that the host stored when creating the room.
    cliente_.updateProperties(sala_, {{"usuario2", json::codifica(fichaDe(usuario_))}});
}

void Appw::alLlegarOtro(const std::string& usuario, const std::string& sala) {
    // Drops the news of one's own arrival and of other rooms, so the match is announced only for
    // an opponent.
    if (sala != sala_ || usuario == usuario_) return;
    estado_.setText("Empezo el juego " + usuario + " Vs. " + usuario_);
    avisa({.tipo = UserJoinedRoom, .roomId = sala, .userName = usuario});
}

void Appw::alCambiarLaSala(const RoomReply& respuesta) {
    // A failed update is only logged: neither the status line nor the listener hears of it.
    if (respuesta.result != RoomResult::Success) return app_.log("error actualizando el room");
    app_.log("se actualizo el room");
    avisa({.tipo = RoomUpdate, .roomTable = respuesta.room});
}

void Appw::alSaberDeLaSala(const RoomReply& respuesta) {
    // A failure shows on the status line but sends no Owner event, so the listener must not count
    // on an answer.
    if (respuesta.result != RoomResult::Success) return informaDeFallo("problme", respuesta.result);
    avisa({.tipo = Owner, .roomTable = respuesta.room});
}

void Appw::informaDeFallo(const std::string& texto, RoomResult resultado) const {
    estado_.setText(texto + std::to_string(codigo(resultado)));
}

void Appw::avisa(const EventoDeSala& evento) const {
    // A copy, since the listener may connect again and so replace itself.
    if (const Listener listener = listener_) listener(evento);
}

}  // namespace legacy::primera
