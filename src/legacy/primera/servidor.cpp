/*
 * Translates between the lobby and the game server. The request functions build a query from the
 * stored player data and send it through pide, which passes on the body of a successful reply and
 * nothing else. In the other direction, leeOponente reads a matchmaking reply and leeAviso a push,
 * and both give back nullopt when the content cannot be used. buscaEnLasListas then finds the
 * definition for the word that the server chose.
 */
#include "legacy/primera/servidor.hpp"

#include "common/query.hpp"
#include "common/text.hpp"
#include "shell/json.hpp"

namespace legacy::primera {
namespace {

namespace json = shell::json;

// More than three rows of tiles can hold.
constexpr int kMasLetras = 60;

// Unlike every later request, these are GETs, encoded and without the database's name.
void pide(App& app, const std::string& script, const common::Query& consulta, AlResponder alResponder) {
    const std::string url = app.plataforma.settings.serverUrl + "/vuzezezuruza/php/versus/" + script + '?' +
                            common::formatQuery(consulta);
    app.plataforma.web->send({.url = url, .timeout = 3s},
                             [alResponder = std::move(alResponder)](const platform::WebEvent& evento) {
                                 // A failed or timed-out request ends here without running
                                 // alResponder, so a caller that shows a waiting screen needs its
                                 // own way out of it.
                                 if (evento.ok()) alResponder(evento.body);
                             });
}

}  // namespace

std::optional<OponenteEncontrado> leeOponente(std::string_view cuerpo) {
    const std::optional<json::Valor> objeto = json::decodifica(cuerpo);
    // The match's fields lie beside "data", not inside it; a null there means that the reply
    // brings no opponent.
    if (!objeto || json::campo(*objeto, "data").is_null()) return std::nullopt;

    const auto texto = [&](const char* campo) {
        return json::texto(json::campo(*objeto, campo)).value_or("");
    };
    const auto numero = [&](const char* campo) {
        // A field that does not read as a whole number becomes 0. A turno like that is not 2, so
        // the player begins.
        return json::entero(json::campo(*objeto, campo)).value_or(0);
    };
    const std::string palabra = common::upper(texto("palabra"));
    // The word comes from outside and the board is built from it, so one that is not playable or
    // needs more than 60 tiles discards the whole reply.
    if (!common::jugable(palabra) || online::cuentaFichas(palabra) > kMasLetras) return std::nullopt;
    return OponenteEncontrado{.jugador = {.ganados = numero("ganados"),
                                          .perdidos = numero("perdidos"),
                                          .nombre = texto("nombre"),
                                          .usuario = json::id(json::campo(*objeto, "idlogueo")).value_or("")},
                              .rival = {numero("idjugador"), texto("pushtoken")},
                              .palabra = palabra,
                              .idpartida = json::id(json::campo(*objeto, "idpartida")).value_or(""),
                              .empiezaElOponente = numero("turno") == 2};
}

std::optional<AvisoPartida> leeAviso(const platform::PushPayload& push) {
    using enum AvisoPartida::Tipo;
    const auto texto = [&](const char* campo) { return push.contains(campo) ? push.at(campo) : ""; };
    // A missing or malformed number becomes -1, which fails the count check below and cannot pass
    // for a player's id.
    const auto numero = [&](const char* campo) { return common::parseInteger(texto(campo)).value_or(-1); };

    std::optional<Cuenta> cuenta;
    const std::int64_t encontradas = numero("letrasencontradas");
    const std::int64_t total = numero("totalaencontrar");
    // Found 5 of 12 is accepted; 13 of 12, or a missing total, leaves cuenta empty while the rest
    // of the notice still counts. The upper limit also keeps the casts to int within range.
    if (0 <= encontradas && encontradas <= total && total <= kMasLetras) {
        cuenta = {static_cast<int>(encontradas), static_cast<int>(total)};
    }
    const Rival quien{numero("idjugador"), texto("pushtoken")};
    for (const AvisoPartida::Tipo tipo :
         {Encontrada, CambiaTurno, Reto, Rechazo, EncontroLetra, Perdi, Abandono}) {
        // Comparing with the listed types, instead of casting the number, keeps an unknown tipo
        // from becoming an enum value that no switch expects.
        if (numero("tipo") != static_cast<int>(tipo)) continue;
        // Nobody could be answered.
        if ((tipo == Reto || tipo == Rechazo) && quien.idjugador <= 0) return std::nullopt;
        return AvisoPartida{.tipo = tipo,
                            .idpartida = texto("idpartida"),
                            .cuenta = cuenta,
                            .quien = quien,
                            .nombre = texto("nombre"),
                            .usuario = texto("idlogueo")};
    }
    return std::nullopt;
}

// Expects palabra in upper case, as leeOponente delivers it, since only the list's side is
// converted here. The first match in category order wins.
common::EntradaPalabra buscaEnLasListas(const common::Palabras& palabras, const std::string& palabra) {
    for (const common::Categoria& categoria : common::categorias) {
        for (const common::EntradaPalabra& entrada : palabras.lista(categoria.numero)) {
            if (common::upper(entrada.respuesta) == palabra) return {palabra, entrada.definicion};
        }
    }
    // A word that is in no list can still be played, only without a definition.
    return {.respuesta = palabra};
}

void pidePartida(App& app, const Busqueda& busqueda, AlResponder alResponder) {
    const Registro& Game = app.Game;
    // Matches are announced by push, so without a token no request goes out and alResponder never
    // runs.
    if (!Game.pushToken) return app.log("Verifica tus notificaciones");

    // Type 2 asks for a given rival, whose id and token follow; type 1 takes whoever is available.
    common::Query consulta{{"idjugador", Game.idjugador ? std::to_string(*Game.idjugador) : ""},
                           {"tipo", busqueda.rival ? "2" : "1"}};
    if (busqueda.rival) {
        consulta.emplace_back("idjugador2", std::to_string(busqueda.rival->idjugador));
        consulta.emplace_back("jugadortoken2", busqueda.rival->pushtoken);
    }
    consulta.insert(consulta.end(), {{"categoria", "1"},
                                     {"solicitud", busqueda.revancha ? "revancha" : "buscapartida"},
                                     {"jugadortoken", *Game.pushToken},
                                     {"palabra", "PALABRA"}});
    // Present when a push has named the match and its details are being fetched; a fresh search
    // leaves it out.
    if (!busqueda.idpartida.empty()) consulta.emplace_back("idpartida", busqueda.idpartida);
    pide(app, "partidamanager.php", consulta, std::move(alResponder));
}

void informaJugada(App& app, const std::string& idpartida, AvisoPartida::Tipo tipo, Cuenta cuenta) {
    // Without a match id or a player id the server could not tell whose move this is, so the move
    // goes unreported and play continues.
    if (idpartida.empty() || !app.Game.idjugador) return;
    // The enum's number is sent as it stands, and leeAviso compares incoming numbers with the same
    // enum, so renumbering AvisoPartida::Tipo changes the protocol.
    pide(app, "avisopartida.php",
         {{"idjugador", std::to_string(*app.Game.idjugador)},
          {"idpartida", idpartida},
          {"tipo", std::to_string(static_cast<int>(tipo))},
          {"letrasencontradas", std::to_string(cuenta.letrasencontradas)},
          {"totalaencontrar", std::to_string(cuenta.totalaencontrar)}},
         [](const std::string&) {});
}

void dejaPartida(App& app, const std::string& idpartida) {
    if (!app.Game.idjugador) return;
    common::Query consulta{{"idjugador", std::to_string(*app.Game.idjugador)}};
    // The lobby passes an empty id when the player closes it, and the request then names the
    // player alone.
    if (!idpartida.empty()) consulta.emplace_back("idpartida", idpartida);
    pide(app, "dejapartida.php", consulta, [](const std::string&) {});
}

void rechazaReto(App& app, const Rival& retador) {
    if (!app.Game.idjugador) return;
    pide(app, "rechazapartida.php",
         {{"idjugador", std::to_string(*app.Game.idjugador)},
          {"idjugador2", std::to_string(retador.idjugador)}},
         [](const std::string&) {});
}

void pideAmigos(App& app, AlResponder alResponder) {
    // Identifies the player by idusuario, where the match requests use idjugador. Without one the
    // request still goes out, with the field empty.
    pide(app, "amigosonline.php", {{"id", app.Game.idusuario.value_or("")}}, std::move(alResponder));
}

}  // namespace legacy::primera
