// Every reader of a server's reply.
#include "common/text.hpp"
#include "fuzz/target.hpp"
#include "platform/services/reply_field.hpp"
#include "shell/respuestas.hpp"

namespace {

using fuzz::require;

// An id becomes a file name and part of an address.
void checkId(const std::string& id) {
    require(common::safeId(id), "an id is safe");
}

// Takes any row with an idlogueo and a nombre, so players, leaderboards and friends share it.
void check(const auto& row) {
    checkId(row.idlogueo);
    require(common::validUtf8(row.nombre), "a name is UTF-8");
}

// No row is fine, and so is a row without a balance, which counts as 0.
void checkPlayer(const std::optional<shell::FilaJugador>& row) {
    if (!row) return;
    check(*row);
    require(row->coronas.value_or(0) >= 0, "a balance is not negative");
}

// Takes an optional list: an absent one passes, a present one must be sound in each row.
void checkAll(const auto& rows) {
    if (!rows) return;
    for (const auto& row : *rows) check(row);
}

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace shell;
    const std::string_view body = fuzz::asText(bytes, size);

    // A login may come back with an empty id, which is let through here. A profile has no such
    // exception.
    if (const auto login = leeLogin(body); login && login->jugador && !login->jugador->idlogueo.empty())
        checkPlayer(login->jugador);
    if (const auto profile = leePerfil(body)) checkPlayer(profile->jugador);
    if (const auto ranking = leeClasificacion(body, "xp")) checkAll(ranking->leaderboard);
    if (const auto friends = leeAmigos(body)) checkAll(friends->data);
    checkAll(leeUsuarios(body));
    // value_or hands over a vector of its own, which the loop keeps alive after the optional is
    // gone.
    for (const MensajeBuzon& message : leeMensajes(body).value_or(std::vector<MensajeBuzon>{}))
        checkId(message.id);
    if (const auto search = leeBuscaPartida(body); search && search->hallado)
        checkId(search->hallado->idjugador);
    if (const auto token = platform::replyField({.status = 200, .body = std::string(body)}, "ticket"))
        checkId(*token);

    // These results are dropped: the readers only have to get through any body.
    leeRecompensa(body);
    leeHistoriales(body);
    leePalabra(body);
    leeAfectados(body);
    leeEstado(body);
    esExito(body);
    return 0;
}
