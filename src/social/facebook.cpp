/*
 * Signs the player in with Facebook and passes the friends' ids to the server. `loguea` starts the
 * service if need be, and its events come to `escucha`, which asks for permissions, then for the
 * identity and the friends, and reads the replies. Those two may come in either order, so
 * `amigos_` keeps the ids until the record has an `idusuario`.
 */
#include "social/facebook.hpp"

#include <utility>

#include "shell/json.hpp"

namespace social {
namespace {

namespace json = shell::json;
using Kind = platform::SocialEvent::Kind;

std::string nombreDe(Kind evento) {
    switch (evento) {
        case Kind::Started: return "started";
        case Kind::LoggedIn: return "logged in";
        case Kind::LoginFailed: return "login failed";
        case Kind::LoginCancelled: return "login cancelled";
        case Kind::Reply: return "reply";
    }
    return {};
}

// Ids 12 and 34 give "12,34,", with a comma after the last one too; entries without an id are
// passed over.
std::string idsDe(const json::Valor& amigos) {
    std::string ids;
    for (const json::Valor& amigo : amigos) {
        if (const auto id = json::id(json::campo(amigo, "id"))) ids += *id + ',';
    }
    return ids;
}

}  // namespace

void Facebook::loguea(AlLoguear callback) {
    pendiente_ = std::move(callback);
    if (servicio_.started()) return pidePermisos();
    servicio_.start([this](const platform::SocialEvent& evento) { escucha(evento); });
}

void Facebook::pidePermisos() {
    servicio_.login({"public_profile,email"});
}

void Facebook::escucha(const platform::SocialEvent& evento) {
    app_.log("FB LISTENER: " + nombreDe(evento.kind) + (evento.error ? " (error)" : ""));
    switch (evento.kind) {
        case Kind::Started: return pidePermisos();
        case Kind::LoggedIn: return preguntaQuienEs();
        case Kind::LoginFailed:
        case Kind::LoginCancelled: return avisa(std::nullopt);
        case Kind::Reply:
            if (!evento.error) leeRespuesta(evento.body);
            return;
    }
}

void Facebook::preguntaQuienEs() {
    if (logueado()) return;
    // The token is kept for `identifica`, and clearing the ids stops those left from an earlier
    // login from being sent for this player.
    token_ = servicio_.accessToken();
    amigos_.clear();
    servicio_.request("me?fields=id,first_name,name,email");
    servicio_.request("me/friends");
}

void Facebook::leeRespuesta(std::string_view cuerpo) {
    const std::optional<json::Valor> respuesta = json::decodifica(cuerpo);
    if (!respuesta) return;
    // The shape of a reply tells which request it answers: an array in `data` means the friends,
    // an `id` the player.
    if (const json::Valor& amigos = json::campo(*respuesta, "data"); amigos.is_array()) {
        amigos_ = idsDe(amigos);
        subeAmigos();
    } else if (const auto id = json::id(json::campo(*respuesta, "id"))) {
        identifica({.idfacebook = *id,
                    .email = json::texto(json::campo(*respuesta, "email")),
                    .nombre = json::texto(json::campo(*respuesta, "name")).value_or(app_.Game.nombre),
                    .token = token_});
    }
}

void Facebook::identifica(const DatosLogin& datos) {
    const bool conCorreo = datos.email && !datos.email->empty();
    app_.Game.email = conCorreo ? *datos.email : app_.plataforma.settings.contactAddress;
    app_.Game.nombre = datos.nombre;
    // From here on `logueado` can be true, so the listener finds the record filled in, and
    // `subeAmigos` can send ids that arrived before the identity.
    app_.Game.idusuario = datos.idfacebook;
    avisa(datos);
    subeAmigos();
}

void Facebook::subeAmigos() {
    // `exchange` empties the ids as they leave, so a list is sent once, whichever reply came last.
    if (logueado() && !amigos_.empty()) app_.servermanager.updateAmigos(std::exchange(amigos_, {}));
}

void Facebook::avisa(const std::optional<DatosLogin>& datos) const {
    // A copy, since the callback may log in again and so replace itself.
    if (const AlLoguear callback = pendiente_) callback(datos);
}

bool Facebook::logueado() const {
    // An id of "0" counts as nobody, like an empty or absent one.
    const std::string id = app_.Game.idusuario.value_or("");
    return !id.empty() && id != "0";
}

}  // namespace social
