/*
 * Turns the bodies of the game server's replies into the plain structs of the header. Each reader
 * passes its text through desde, which demands a JSON object, and gives it a lambda that picks the
 * fields; lists of rows go through filas, and a single player's row through primerJugador. The
 * lambda decides what is essential: by returning nothing it refuses a reply that is good JSON but
 * lacks a needed part. No state is kept between calls.
 */
#include "shell/respuestas.hpp"

#include "shell/json.hpp"

namespace shell {
namespace {

using json::campo;
using json::Valor;

// Missing and empty look the same in the result. Where the difference counts, as for `email` in
// primerJugador, json::texto is used directly.
std::string textoDe(const Valor& fila, std::string_view nombre) {
    return json::texto(campo(fila, nombre)).value_or("");
}

std::optional<std::int64_t> numeroDe(const Valor& fila, std::string_view nombre) {
    return json::entero(campo(fila, nombre));
}

// Decodes a reply and hands the object to `lee`.
template <class T>
std::optional<T> desde(std::string_view cuerpo, auto lee) {
    const std::optional<Valor> objeto = json::decodifica(cuerpo);
    if (!objeto || !objeto->is_object()) return std::nullopt;
    // The lambda may return a T or an optional<T>, since both convert to the result; the second
    // form lets it refuse the reply.
    return lee(*objeto);
}

// The rows of a list that hold a usable id under `clave`.
template <class Fila>
std::optional<std::vector<Fila>> filas(const Valor& lista, std::string_view clave, auto lee) {
    // No list gives nothing, while an empty list gives an empty vector, so callers can tell a
    // broken reply from one without rows.
    if (!lista.is_array()) return std::nullopt;
    std::vector<Fila> leidas;
    for (const Valor& fila : lista) {
        // A row without a usable id is passed over, and the others keep their order.
        if (const auto id = json::id(campo(fila, clave))) leidas.push_back(lee(*id, fila));
    }
    return leidas;
}

// As the server wrote it, decimals and trailing letters too, since the screen keeps all but the grouping.
std::string puntuacion(const Valor& valor) {
    // A JSON number is written out by dump, so 12.5 becomes "12.5". An empty result turns into
    // "0", the same default that FilaLider has.
    std::string texto = valor.is_number() ? valor.dump() : json::texto(valor).value_or("");
    return texto.empty() ? "0" : texto;
}

std::optional<FilaJugador> primerJugador(const Valor& lista) {
    const Valor& fila = json::primero(lista);
    if (!fila.is_object()) return std::nullopt;
    // A row without a usable id is still returned, with `idlogueo` empty, because the `midata` of
    // leeAmigos needs only the numbers. leePerfil makes the stricter check itself.
    return FilaJugador{.idlogueo = json::id(campo(fila, "idlogueo")).value_or(""),
                       .idjugador = numeroDe(fila, "idjugador"),
                       .nombre = textoDe(fila, "nombre"),
                       .email = json::texto(campo(fila, "email")),
                       .ganados = numeroDe(fila, "ganados"),
                       .perdidos = numeroDe(fila, "perdidos"),
                       .coronas = numeroDe(fila, "coronas"),
                       .fecha = textoDe(fila, "fecha"),
                       .file = textoDe(fila, "file")};
}

std::optional<bool> relacion(const Valor& lista) {
    // Only the presence of rows counts, not their content: [] is false, a list with one row is
    // true, and anything but a list is unknown.
    return lista.is_array() ? std::optional(!lista.empty()) : std::nullopt;
}

MensajeBuzon::Tipo tipoDeMensaje(const Valor& fila) {
    const std::int64_t tipo = numeroDe(fila, "tipo").value_or(0);
    // The values are checked before the cast, since the enum has no name for 3; that one, like a
    // missing type, becomes Otro.
    return tipo == 1 || tipo == 2 || tipo == 4 ? static_cast<MensajeBuzon::Tipo>(tipo)
                                               : MensajeBuzon::Tipo::Otro;
}

EstadoDelServicio::Modo modoMultijugador(const Valor& estado) {
    using enum EstadoDelServicio::Modo;
    const auto numero = numeroDe(estado, "multijugador");
    // An empty optional equals neither 0 nor 2, so a missing or unreadable number leaves the mode
    // open, as 1 does.
    return numero == 0 ? Apagado : numero == 2 ? EnMantenimiento : Abierto;
}

}  // namespace

std::optional<RespuestaLogin> leeLogin(std::string_view cuerpo) {
    return desde<RespuestaLogin>(cuerpo, [](const Valor& objeto) -> std::optional<RespuestaLogin> {
        const auto proceso = json::texto(campo(objeto, "proceso"));
        // The reply is worthless without `proceso`, but it may come without a player.
        if (!proceso) return std::nullopt;
        return RespuestaLogin{*proceso, primerJugador(campo(objeto, "data"))};
    });
}

std::optional<PerfilJugador> leePerfil(std::string_view cuerpo) {
    return desde<PerfilJugador>(cuerpo, [](const Valor& objeto) {
        PerfilJugador perfil{primerJugador(campo(objeto, "data")), relacion(campo(objeto, "sonamigos")),
                             relacion(campo(objeto, "silenciado")), relacion(campo(objeto, "bloqueado"))};
        // Here a player without an id is dropped, though the relations that came with him are
        // kept.
        if (perfil.jugador && perfil.jugador->idlogueo.empty()) perfil.jugador.reset();
        return perfil;
    });
}

std::optional<Clasificacion> leeClasificacion(std::string_view cuerpo, std::string_view tipo) {
    // `tipo` is also the name of the column that holds the score in each row. The lambda keeps
    // only a view of it, which is enough because it runs before leeClasificacion returns.
    const auto lider = [tipo](const std::string& id, const Valor& fila) {
        return FilaLider{id, textoDe(fila, "nombre"), puntuacion(campo(fila, tipo))};
    };
    return desde<Clasificacion>(cuerpo, [&](const Valor& objeto) {
        // The list stays optional inside the result, so a reply without a leaderboard can still
        // give the position.
        return Clasificacion{filas<FilaLider>(campo(objeto, "leaderboard"), "idlogueo", lider),
                             numeroDe(objeto, "miposicion")};
    });
}

std::optional<std::vector<MensajeBuzon>> leeMensajes(std::string_view cuerpo) {
    const auto mensaje = [](const std::string& id, const Valor& fila) {
        return MensajeBuzon{.id = id,
                            .desde = json::id(campo(fila, "desde")).value_or(""),
                            .tipo = tipoDeMensaje(fila),
                            .titulo = textoDe(fila, "titulo"),
                            .cuerpo = textoDe(fila, "cuerpo")};
    };
    return desde<std::vector<MensajeBuzon>>(cuerpo, [&](const Valor& objeto) {
        // The optional from filas becomes the result itself, so here a missing list refuses the
        // whole reply.
        return filas<MensajeBuzon>(campo(objeto, "data"), "id", mensaje);
    });
}

std::optional<RespuestaAmigos> leeAmigos(std::string_view cuerpo) {
    // Unlike in FilaJugador, missing numbers become 0. Only the exact text "online" sets
    // `enLinea`.
    const auto amigo = [](const std::string& id, const Valor& fila) {
        return FilaAmigo{.idlogueo = id,
                         .nombre = textoDe(fila, "nombre"),
                         .fecha = textoDe(fila, "fecha"),
                         .ganados = numeroDe(fila, "ganados").value_or(0),
                         .perdidos = numeroDe(fila, "perdidos").value_or(0),
                         .pushtoken = textoDe(fila, "pushtoken"),
                         .idmultiplayer = json::id(campo(fila, "idmultiplayer")).value_or(""),
                         .idjugador = numeroDe(fila, "idjugador").value_or(0),
                         .score = numeroDe(fila, "score").value_or(0),
                         .enLinea = textoDe(fila, "estatus") == "online"};
    };
    return desde<RespuestaAmigos>(cuerpo, [&](const Valor& objeto) {
        return RespuestaAmigos{primerJugador(campo(objeto, "midata")),
                               filas<FilaAmigo>(campo(objeto, "data"), "idlogueo", amigo),
                               textoDe(campo(objeto, "fechahoy"), "date")};
    });
}

std::optional<RespuestaRecompensa> leeRecompensa(std::string_view cuerpo) {
    return desde<RespuestaRecompensa>(cuerpo, [](const Valor& objeto) -> std::optional<RespuestaRecompensa> {
        const Valor& fecha = campo(objeto, "fecha");
        // The server's clock comes in `fecha` under the key "0", in seconds, next to the weekday
        // under `wday`.
        const auto ahora = numeroDe(fecha, "0");
        const auto horas = numeroDe(objeto, "horas");
        const auto reward = numeroDe(json::primero(campo(objeto, "data")), "reward");
        if (!ahora || !horas || !reward) return std::nullopt;
        const auto hoy = numeroDe(fecha, "wday");
        // `hoy` is tested on its own because two empty optionals compare equal: without the test,
        // a reply lacking both days would count as a happy hour. A weekday of 0 passes the test,
        // since it asks for presence and not for the value.
        return RespuestaRecompensa{*ahora, *horas, hoy && hoy == numeroDe(objeto, "happyhour"), *reward};
    });
}

std::optional<std::vector<FilaUsuario>> leeUsuarios(std::string_view cuerpo) {
    const auto usuario = [](const std::string& id, const Valor& fila) {
        return FilaUsuario{id, textoDe(fila, "nombre")};
    };
    return desde<std::vector<FilaUsuario>>(cuerpo, [&](const Valor& objeto) {
        return filas<FilaUsuario>(campo(objeto, "data"), "idlogueo", usuario);
    });
}

std::optional<std::vector<Historial>> leeHistoriales(std::string_view cuerpo) {
    return desde<std::vector<Historial>>(
        cuerpo, [](const Valor& objeto) -> std::optional<std::vector<Historial>> {
            const Valor& lista = campo(objeto, "data");
            // ganadosyperdidos asks about two players, so fewer than two rows cannot answer it.
            if (!lista.is_array() || lista.size() < 2) return std::nullopt;
            std::vector<Historial> historiales;
            for (const Valor& fila : lista) {
                // No row is dropped here, and missing numbers become 0, so each result keeps the
                // position of its row.
                historiales.push_back(
                    {numeroDe(fila, "ganados").value_or(0), numeroDe(fila, "perdidos").value_or(0)});
            }
            return historiales;
        });
}

std::optional<common::EntradaPalabra> leePalabra(std::string_view cuerpo) {
    return desde<common::EntradaPalabra>(
        cuerpo, [](const Valor& objeto) -> std::optional<common::EntradaPalabra> {
            const Valor& fila = json::primero(campo(objeto, "data"));
            common::EntradaPalabra entrada{textoDe(fila, "palabra"), textoDe(fila, "pista")};
            // Only an explicit false in `existe` refuses; a reply without the field is judged by
            // its word alone.
            if (campo(objeto, "existe") == false || !common::jugable(entrada.respuesta)) return std::nullopt;
            return entrada;
        });
}

std::optional<RespuestaBuscaPartida> leeBuscaPartida(std::string_view cuerpo) {
    return desde<RespuestaBuscaPartida>(
        cuerpo, [](const Valor& objeto) -> std::optional<RespuestaBuscaPartida> {
            // The opposite default of leePalabra: anything but true is a valid answer that nobody
            // was found, and not a failure. Returning nothing here would report an error to an
            // asker who is in fact waiting.
            if (campo(objeto, "existe") != true) return RespuestaBuscaPartida();
            const Valor& fila = json::primero(campo(objeto, "data"));
            const auto id = json::id(campo(fila, "idjugador1"));
            // A player was announced but cannot be named, so the reply as a whole is refused.
            if (!id) return std::nullopt;
            // The range admits 100, which stands for any category, as 0 does. Further down, a
            // number within the range that buscaCategoria does not find also becomes 0.
            const auto categoria =
                static_cast<int>(json::entero(campo(fila, "categoria"), 0, 100).value_or(0));
            return RespuestaBuscaPartida{JugadorEnEspera{
                .idpartida = std::to_string(numeroDe(fila, "idpartida").value_or(0)),
                .idjugador = *id,
                .idmultiplayer = textoDe(fila, "jugadoridmultiplayer"),
                .categoria = categoria == 100 || common::buscaCategoria(categoria) ? categoria : 0,
                .ganados = numeroDe(fila, "ganados1").value_or(0),
                .perdidos = numeroDe(fila, "perdidos1").value_or(0),
                .push = textoDe(fila, "push1")}};
        });
}

std::optional<std::int64_t> leeAfectados(std::string_view cuerpo) {
    return desde<std::int64_t>(cuerpo, [](const Valor& objeto) { return numeroDe(objeto, "afectados"); });
}

std::optional<EstadoDelServicio> leeEstado(std::string_view cuerpo) {
    return desde<EstadoDelServicio>(cuerpo, [](const Valor& objeto) {
        const Valor& actualiza = campo(objeto, "actualiza");
        // Any value other than null and false sets `actualiza`, so the server may send an object
        // there instead of a plain true.
        return EstadoDelServicio{modoMultijugador(objeto), !actualiza.is_null() && actualiza != false};
    });
}

bool esExito(std::string_view cuerpo) {
    // A bare "1" is valid JSON but no object, so desde would refuse it; it is compared first, and
    // exactly. In an object the presence of `msgadd` is enough, whatever its value.
    return cuerpo == "1" ||
           desde<bool>(cuerpo, [](const Valor& objeto) { return objeto.contains("msgadd"); }).value_or(false);
}

}  // namespace shell
