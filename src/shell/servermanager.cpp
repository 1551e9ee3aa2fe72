/*
 * Builds the requests to the game server and brings the replies back to the caller's listener. A
 * public method fills a Peticion and hands it to pide, or to sube when the player's record travels
 * along; both go through envia, which logs each event and lets only the final one pass. On the way
 * back leyendo decodes the body with a reader from respuestas, while exitoDe reduces it to a yes
 * or no. The callbacks hold `this`, so the manager has to outlive its pending requests, and they
 * read and change the record through the shared App.
 */
#include "shell/servermanager.hpp"

#include "shell/app.hpp"

namespace shell {
namespace {

using common::Query;
using platform::WebEvent;
using platform::WebListener;
using std::to_string;

constexpr const char* kBase = "/vuzezezuruza/php/";
constexpr const char* kArchivoDeSubida = "upl.json";
constexpr int kProhibido = 403;

const char* siONo(bool si) {
    return si ? "si" : "no";
}

// The keys go in as they are, but the values do pass through escapeQuery. Each pair brings its own
// leading '&': id 7 and desde 8 give "&id=7&desde=8", and no values give an empty text, so the
// result can be appended to any query already begun.
std::string talCual(const Query& valores) {
    std::string texto;
    for (const auto& [clave, valor] : valores) texto += '&' + clave + '=' + common::escapeQuery(valor);
    return texto;
}

template <class T>
WebListener leyendo(auto lee, Oyente<T> oyente) {
    // Without a listener there is nothing to decode, and the empty function returned is what envia
    // and pide test for before calling. `lee` is then not run either, with whatever it would have
    // logged.
    if (!oyente) return {};
    return [lee, oyente = std::move(oyente)](const WebEvent& evento) {
        // A good status with an unreadable body arrives as empty `datos` and without `error` being
        // set here, so listeners have to check both.
        if (evento.ok()) return oyente({.datos = lee(evento.body)});
        // A 403 is passed on apart from other failures, as the sign of another account.
        oyente({.error = true, .otraCuenta = evento.status == kProhibido});
    };
}

// Success is a 2xx status and, where `confirma` is given, a body that it accepts.
WebListener exitoDe(OyenteDeExito oyente, bool (*confirma)(std::string_view) = nullptr) {
    if (!oyente) return {};
    return [confirma, oyente = std::move(oyente)](const WebEvent& evento) {
        // Without `confirma` the body is not looked at, so the status alone decides.
        oyente(evento.ok() && (!confirma || confirma(evento.body)));
    };
}

Query consultaDe(const ParametrosLogin& parametros) {
    Query consulta{{"iddispositivo", parametros.iddispositivo},
                   {"nombre", parametros.nombre},
                   {"sobreescribe", siONo(parametros.sobreescribe)},
                   {"idlogueo", parametros.idlogueo}};
    // The optional values are left out when absent, while `idlogueo` is sent even when empty.
    if (parametros.email) consulta.emplace_back("email", *parametros.email);
    if (parametros.otroxp) consulta.emplace_back("otroxp", to_string(*parametros.otroxp));
    return consulta;
}

// Neither the address nor the reply: one may carry the push token, the other a record.
void anota(const App& app, const WebEvent& evento) {
    // An event with an error has nothing more to tell, so its phase and status are not logged.
    if (evento.error) return app.log("Network Error.");
    switch (evento.phase) {
        case WebEvent::Phase::Began: return app.log("Upload started");
        case WebEvent::Phase::Progress:
            return app.log("Uploading... bytes transfered " + to_string(evento.bytesSent));
        case WebEvent::Phase::Ended:
            app.log("Upload ended...");
            return app.log("Status: " + to_string(evento.status));
    }
}

}  // namespace

// ---- What every request shares ----

std::string ServerManager::yo() const {
    // Empty when nobody is logged in. Requests are still sent with it, the login among them, so a
    // method that needs a player must check `idusuario` itself.
    return app_.Game.idusuario.value_or("");
}

std::string ServerManager::direccion(const Peticion& peticion) const {
    const platform::Settings& ajustes = app_.plataforma.settings;
    // `db` comes first and brings the '?', which is why everything after it can start with '&'.
    // The parameters travel in the address even for a Post; pide sends no body.
    std::string url =
        ajustes.serverUrl + kBase + peticion.script + "?db=" + common::escapeQuery(ajustes.database);
    if (!peticion.parametros.empty()) url += '&' + common::formatQuery(peticion.parametros);
    return url + talCual(peticion.sinCodificar);
}

void ServerManager::envia(platform::WebRequest peticion, WebListener oyente) {
    app_.plataforma.web->send(std::move(peticion),
                              [this, oyente = std::move(oyente)](const WebEvent& evento) {
                                  // Began and Progress events are logged and go no further, so
                                  // that listeners see the outcome only.
                                  anota(app_, evento);
                                  if (evento.ended() && oyente) oyente(evento);
                              });
}

void ServerManager::pide(const Peticion& peticion, WebListener oyente) {
    // The clock is shown before sending, and the callback below answers it with hold; the two must
    // stay paired.
    if (peticion.reloj) app_.MASTER.reloj();
    envia({.method = platform::Method::Post,
           .url = direccion(peticion),
           .timeout = peticion.timeout,
           .awaited = peticion.reloj},
          [this, reloj = peticion.reloj, oyente = std::move(oyente)](const WebEvent& evento) {
              // Called for failures as well, and even if there is no listener. It comes before the
              // listener, so that whatever the listener puts on the screen is shown after the
              // clock has been dealt with. `reloj` is a copy, because the Peticion may be gone by
              // then.
              if (reloj) app_.MASTER.hold();
              if (oyente) oyente(evento);
          });
}

// Sends the whole record as JSON in a Put, with the parameters in the address as for pide. No
// clock is shown, even if the Peticion asks for one, and the timeout is fixed here.
void ServerManager::sube(const Peticion& peticion, WebListener oyente) {
    constexpr auto carpeta = platform::Folder::Temporary;
    platform::WebRequest subida{
        .method = platform::Method::Put,
        .url = direccion(peticion),
        .timeout = 20s,
        .headers = {{"Content-Type", "application/json"}, {"filename", kArchivoDeSubida}},
        .progress = true};
    // The record is taken as it is now; changes made while the upload runs are not in it.
    std::string registro = escribeRegistro(app_.Game);
    // Uploading from a file is preferred, and the path is dereferenced only once the file has been
    // saved.
    if (app_.global.saveTable(registro, kArchivoDeSubida, carpeta)) {
        subida.uploadPath = *app_.plataforma.files.path(kArchivoDeSubida, carpeta);
    } else {
        // The file would hold an older record.
        subida.body = std::move(registro);
    }
    envia(std::move(subida), std::move(oyente));
}

std::string ServerManager::directa(const std::string& script, const Query& valores, Millis timeout,
                                   WebListener oyente, platform::Method metodo) {
    // The address is built without `db`, so the first '&' has to become the '?': "&id=7" turns
    // into "?id=7". An empty text has no front to replace, hence the test.
    std::string consulta = talCual(valores);
    if (!consulta.empty()) consulta.front() = '?';
    std::string url = app_.plataforma.settings.serverUrl + kBase + script + consulta;
    envia({.method = metodo, .url = url, .timeout = timeout}, std::move(oyente));
    // The caller gets the full address that was requested, which is why it was copied into the
    // request and not moved.
    return url;
}

// ---- The record ----

ParametrosLogin ServerManager::parametrosLogin(std::optional<std::int64_t> otroxp) const {
    // `sobreescribe` keeps its default here; a caller who wants another value sets it on the
    // result.
    return {.iddispositivo = app_.plataforma.system.deviceId(),
            .email = app_.Game.email,
            .nombre = app_.Game.nombre,
            .idlogueo = yo(),
            .otroxp = otroxp};
}

void ServerManager::login(const ParametrosLogin& parametros, Oyente<RespuestaLogin> oyente) {
    // Each login uploads the local record too. The reply may bring the player's row, whose `file`
    // holds the record last uploaded.
    sube({"login.php", consultaDe(parametros)}, leyendo(leeLogin, std::move(oyente)));
}

void ServerManager::update(const ParametrosLogin& parametros) {
    app_.log("***UPDATING SERVER USER INFO****");
    const Registro& Game = app_.Game;
    // The totals go beside the record, in the address. There is no listener, so a failure shows up
    // only in the log.
    sube({.script = "update.php",
          .parametros = consultaDe(parametros),
          .sinCodificar = {{"ganados", to_string(Game.ganados)},
                           {"perdidos", to_string(Game.perdidos)},
                           {"xp", to_string(Game.xp)},
                           {"otroxp", to_string(parametros.otroxp.value_or(0))},
                           {"pushtoken", Game.pushToken.value_or("")}}},
         {});
}

// ---- Matches ----

void ServerManager::AnotaScoreMultiplayer(const ResultadoDePartida& resultado,
                                          Oyente<std::int64_t> afectados) {
    Query consulta{{"idjugador1", yo()}, {"idjugador2", resultado.idjugador2}};
    // An empty match id is left out rather than sent as an empty value.
    if (!resultado.idpartida.empty()) consulta.emplace_back("idpartida", resultado.idpartida);
    // The names of both players are sent only when there was a bet.
    if (resultado.apuesta) {
        consulta.insert(consulta.end(), {{"apuesta", to_string(*resultado.apuesta)},
                                         {"nombre1", app_.Game.nombre},
                                         {"nombre2", resultado.nombre2}});
    }
    // Runs only for a good status and when `afectados` is set, because leyendo skips it otherwise.
    // It takes the App by reference, since the reply comes after this method has returned.
    const auto lee = [&app = app_](const std::string& cuerpo) {
        app.log("Actualizado: " + cuerpo);
        return leeAfectados(cuerpo);
    };
    pide({.script = "versus/updateresultado.php", .parametros = consulta, .timeout = 15s},
         leyendo(lee, std::move(afectados)));
}

void ServerManager::updateIdMultiplayer(const std::string& idmultiplayer) {
    pide({.script = "versus/usermanager.php",
          .parametros = {{"idmultiplayer", idmultiplayer}, {"id", yo()}},
          .timeout = 15s});
}

void ServerManager::ganadosyperdidos(const std::string& id1, const std::string& id2,
                                     Oyente<std::vector<Historial>> oyente) {
    // The listener gets no data unless the reply has at least two rows.
    pide({"versus/getganadosyperdidos.php", {{"id1", id1}, {"id2", id2}}},
         leyendo(leeHistoriales, std::move(oyente)));
}

// The server expects the doubled slash that this script's name, and the reward's two, put in the path.
void ServerManager::getPalabra(int categoria, Oyente<common::EntradaPalabra> oyente) {
    pide({"/getpalabra.php", {{"categoria", to_string(categoria)}, {"idioma", to_string(app_.Game.idioma)}}},
         leyendo(leePalabra, std::move(oyente)));
}

// ---- Friends and messages ----

void ServerManager::updateAmigos(const std::string& amigos, const std::string& idmensaje,
                                 OyenteDeExito oyente) {
    // One method for two cases. Without `idmensaje` it sends "0" and shows no clock; with one it
    // is the answer to a request, which adds the type and the clock.
    Query consulta{
        {"idlogueo", yo()}, {"amigos", amigos}, {"idmensaje", idmensaje.empty() ? "0" : idmensaje}};
    // The same number as MensajeBuzon::Tipo::SolicitudAceptada.
    if (!idmensaje.empty()) consulta.emplace_back("tipo", "4");
    // The clock keeps a request from being accepted twice.
    pide({.script = "friends.php", .parametros = consulta, .reloj = !idmensaje.empty(), .timeout = 15s},
         exitoDe(std::move(oyente), esExito));
}

void ServerManager::onlineAmigos(Oyente<RespuestaAmigos> oyente, bool reloj) {
    // The clock is the caller's choice, so the list can also be refreshed without covering the
    // screen.
    pide({.script = "versus/amigosonline.php", .parametros = {{"id", yo()}}, .reloj = reloj, .timeout = 15s},
         leyendo(leeAmigos, std::move(oyente)));
}

void ServerManager::solicitudAmistad(const std::string& hacia, OyenteDeExito oyente) {
    // Success is judged by the status alone, unlike in updateAmigos, where the body has to confirm
    // it.
    pide({.script = "versus/solicitudamistad.php",
          .parametros = {{"desde", yo()}, {"hacia", hacia}, {"nombre", app_.Game.nombre}},
          .reloj = true},
         exitoDe(std::move(oyente)));
}

void ServerManager::getMensajes(Oyente<std::vector<MensajeBuzon>> oyente) {
    pide({.script = "versus/getmensajes.php", .sinCodificar = {{"id", yo()}}, .reloj = true},
         leyendo(leeMensajes, std::move(oyente)));
}

void ServerManager::enviaMensaje(const MensajeBuzon& mensaje, OyenteDeExito oyente) {
    // An answer carries the id of its message as `idmensaje`; a new message carries `roomid` as
    // "0" instead. Exactly one of the two keys is sent.
    const bool responde = !mensaje.id.empty();
    // The enum's numbers are what goes to the server, so they cannot be renumbered freely. A
    // notice that a friend has connected goes out without the clock; the other types wait with it.
    pide({.script = "versus/notificaciones.php",
          .parametros = {{"desde", yo()},
                         {"hacia", mensaje.hacia},
                         {"tipo", to_string(static_cast<int>(mensaje.tipo))},
                         {"titulo", mensaje.titulo},
                         {"cuerpo", mensaje.cuerpo},
                         {responde ? "idmensaje" : "roomid", responde ? mensaje.id : "0"}},
          .reloj = mensaje.tipo != MensajeBuzon::Tipo::AmigoConectado},
         exitoDe(std::move(oyente)));
}

void ServerManager::deleteNotificaciones(const std::string& idmensaje, OyenteDeExito oyente) {
    // esExito has to accept the body as well, so a 2xx status with another text counts as a
    // failure.
    pide({.script = "deletenotificaciones.php", .parametros = {{"idmensaje", idmensaje}}, .reloj = true},
         exitoDe(std::move(oyente), esExito));
}

void ServerManager::updatePreferencias() {
    Registro& Game = app_.Game;
    // Preferences belong to an account, so nothing is sent or created before the login.
    if (!Game.idusuario) return;
    // Ten zeros turn every notification on. The list is stored in the record and not just sent, so
    // it is saved with it later.
    if (!Game.preferencias) Game.preferencias = std::vector<int>(10, 0);
    // `at` throws on a short list. The indexes 0 to 3 used below are covered by the ten entries
    // made here, or by the minimum of four that leeRegistro ensures.
    const auto preferencia = [&](int indice) { return to_string(Game.preferencias->at(indice)); };
    pide({"versus/preferencias.php",
          {{"idlogueo", yo()},
           {"amigoconectado", preferencia(0)},
           {"invitacionajuego", preferencia(1)},
           {"solicitudamistad", preferencia(2)},
           {"aceptaronsolicitud", preferencia(3)},
           {"pushtoken", Game.pushToken.value_or("")}}},
         [this](const WebEvent& evento) {
             // Set only once the server has accepted, so after a failure the flag keeps its
             // earlier value. The record is reached through `app_` again because a cloud copy may
             // have replaced it since the request.
             if (evento.ok()) app_.Game.mandopreferencias = true;
         });
}

// ---- Rankings and profiles ----

void ServerManager::updateLeaderboard(std::int64_t score, const std::string& idleaderboard) {
    // Sent without a listener or a clock: the game goes on, and a failure is only logged.
    pide({"updateleaderboard.php",
          {{"nombre", app_.Game.nombre},
           {"idlogueo", yo()},
           {"idleaderboard", idleaderboard},
           {"orden", "mayor"},
           {"score", to_string(score)}}});
}

void ServerManager::getNewLeaderboard(const std::string& tipo, const std::string& modo,
                                      Oyente<Clasificacion> oyente) {
    // The default is written to the record and not only to the request, so it is kept from then
    // on. It also makes the dereference of `pais` below valid.
    if (!app_.Game.pais) app_.Game.pais = "DO";
    // `tipo` goes to the server and then names the score column in the reply. The lambda takes a
    // copy of it, since the caller's text may no longer exist when the reply arrives.
    pide({.script = "getnewleaderboard.php",
          .parametros = {{"idlogueo", yo()},
                         {"modo", modo},
                         {"tipo", tipo},
                         {"filtrotiempo", "todo"},
                         {"orden", "mayor"},
                         {"pais", *app_.Game.pais}},
          .reloj = true},
         leyendo([tipo](std::string_view cuerpo) { return leeClasificacion(cuerpo, tipo); },
                 std::move(oyente)));
}

void ServerManager::getPerfil(const std::string& id, Oyente<PerfilJugador> oyente) {
    // `desde` tells the server who is asking; the reply can then carry the relations between the
    // two players, which leePerfil reads.
    pide({.script = "versus/getperfil.php", .sinCodificar = {{"id", id}, {"desde", yo()}}, .reloj = true},
         leyendo(leePerfil, std::move(oyente)));
}

void ServerManager::getPerfilPorId(const std::string& numero, Oyente<PerfilJugador> oyente) {
    // The same reply as getPerfil, but looked up by another script, from the player's number.
    pide({.script = "versus/getperfilporid.php",
          .sinCodificar = {{"id", numero}, {"desde", yo()}},
          .reloj = true},
         leyendo(leePerfil, std::move(oyente)));
}

// ---- Keeping other players away ----

void ServerManager::decide(const std::string& script, const std::string& hacia, bool decision,
                           OyenteDeExito oyente) {
    // One script both sets and lifts the measure: `decision` goes as "si" to set it and "no" to
    // lift it. The two methods below differ only in the script they name.
    pide({.script = script,
          .parametros = {{"desde", yo()}, {"hacia", hacia}, {"decision", siONo(decision)}},
          .reloj = true},
         exitoDe(std::move(oyente)));
}

void ServerManager::BloqueaUsuario(const std::string& hacia, bool decision, OyenteDeExito oyente) {
    decide("versus/usuariobloqueado.php", hacia, decision, std::move(oyente));
}

void ServerManager::SilencioNotificaciones(const std::string& hacia, bool decision, OyenteDeExito oyente) {
    decide("versus/usuariosilenciado.php", hacia, decision, std::move(oyente));
}

void ServerManager::ReportaUsuario(const std::string& hacia, const std::string& motivo,
                                   OyenteDeExito oyente) {
    // A report carries a reason in place of a decision, so it does not go through decide.
    pide({.script = "versus/usuarioreportado.php",
          .parametros = {{"desde", yo()}, {"hacia", hacia}, {"motivo", motivo}},
          .reloj = true},
         exitoDe(std::move(oyente)));
}

void ServerManager::GetBloqueados(Oyente<std::vector<FilaUsuario>> oyente) {
    // An empty list reaches the listener as an empty vector, while a reply without a list arrives
    // without data.
    pide({.script = "versus/getusuariosbloqueados.php", .parametros = {{"desde", yo()}}, .reloj = true},
         leyendo(leeUsuarios, std::move(oyente)));
}

void ServerManager::GetSilenciados(Oyente<std::vector<FilaUsuario>> oyente) {
    pide({.script = "versus/getusuariossilenciados.php", .parametros = {{"desde", yo()}}, .reloj = true},
         leyendo(leeUsuarios, std::move(oyente)));
}

// ---- The daily reward ----

void ServerManager::getReward(Oyente<RespuestaRecompensa> oyente) {
    // The listener gets no data if the server's time, the waiting period or the reward is missing,
    // as leeRecompensa needs all three.
    pide({.script = "/getreward.php", .parametros = {{"idlogueo", yo()}}, .reloj = true},
         leyendo(leeRecompensa, std::move(oyente)));
}

void ServerManager::setReward(std::int64_t reward, const Premios& premios, OyenteDeExito oyente) {
    // Tells the server which reward was taken and what it gave. The balances in the record are not
    // touched here, and the status alone decides what the listener hears.
    pide({.script = "/setreward.php",
          .parametros = {{"idlogueo", yo()},
                         {"reward", to_string(reward)},
                         {"coronas", to_string(premios.coronas)},
                         {"pistas", to_string(premios.pistas)},
                         {"pistasletra", to_string(premios.pistasletra)}},
          .reloj = true},
         exitoDe(std::move(oyente)));
}

}  // namespace shell
