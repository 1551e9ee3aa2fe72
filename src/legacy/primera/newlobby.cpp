/*
 * Connects to the room service under a test name and attaches a fixed sample profile once that
 * succeeds. Each attempt hands appw a handler that retries a failed connection under another name,
 * starts the game when a user joins and logs room data.
 */
#include "legacy/primera/newlobby.hpp"

namespace legacy::primera::newlobby {
namespace {

using enum EventoDeSala::Tipo;

constexpr const char* kUsuarioDePrueba = "probador";
constexpr const char* kPerfil = R"({"nombre":"Fulano","apellido":"de Tal","edad":30})";
constexpr int kIntentos = 3;

// Dereferences roomTable, so the caller has to check it first. A RoomUpdate logs every property,
// other events just usuario1.
void anotaSala(const App& app, const EventoDeSala& evento) {
    const platform::Room& sala = *evento.roomTable;
    app.log("owner: " + sala.owner);
    for (const auto& [clave, valor] : sala.properties) {
        if (evento.tipo == RoomUpdate || clave == "usuario1") app.log(clave + ": " + valor);
    }
}

// The player's own id, which no other player may hold, once every test name is taken.
std::optional<std::string> ultimoNombre(const App& app, const EventoDeSala& evento, int intento) {
    // The attempt under the player's id carries intento 4, which fails this test too, so a refusal
    // there ends the chain.
    if (intento != kIntentos || evento.result != static_cast<int>(platform::RoomResult::Conflict))
        return std::nullopt;
    return app.Game.idusuario;
}

void conecta(App& app, Appw& appw, const std::string& usuario, int intento) {
    app.Game.usuario = usuario;
    appw.nuevo([&app, &appw, usuario, intento](const EventoDeSala& evento) {
        app.log(describe(evento));
        if (evento.logrado(Connect)) {
            appw.cliente().setCustomData(usuario, kPerfil);
        } else if (evento.tipo == Connect && intento < kIntentos) {
            // With kIntentos at 3 the names run probador, probadorX, probadorXX. Any failed
            // connection leads here, not just a name conflict.
            conecta(app, appw, usuario + 'X', intento + 1);
        } else if (evento.tipo == Connect) {
            if (const auto propio = ultimoNombre(app, evento, intento))
                conecta(app, appw, *propio, intento + 1);
        } else if (evento.logrado(UserJoinedRoom)) {
            appw.cliente().startGame();
            if (!evento.userName) appw.cliente().getRoomInfo(evento.roomId);
        } else if (evento.roomTable) {
            anotaSala(app, evento);
        }
    });
}

}  // namespace

Group nuevo(App& app, Appw& appw) {
    conecta(app, appw, kUsuarioDePrueba, 1);
    return app.stage.group();
}

}  // namespace legacy::primera::newlobby
