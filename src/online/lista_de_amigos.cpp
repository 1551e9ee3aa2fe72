/*
 * Keeps the friends' ids in a JSON file and works from that file alone: both the friendship test
 * and the notice to friends load it afresh.
 */
#include "online/lista_de_amigos.hpp"

#include <algorithm>

#include "shell/json.hpp"

namespace online {
namespace {

namespace json = shell::json;

constexpr const char* kArchivo = "listadeamigos.json";

}  // namespace

void guardaListaDeAmigos(shell::App& app, const std::vector<shell::FilaAmigo>& amigos) {
    json::Valor ids = json::Valor::object();
    // Each id is its own key, so a friend listed twice is stored once.
    for (const shell::FilaAmigo& amigo : amigos) ids[amigo.idlogueo] = amigo.idlogueo;
    app.global.saveTable(json::codifica(ids), kArchivo);
}

std::vector<std::string> cargaListaDeAmigos(const shell::App& app) {
    const auto tabla = json::decodifica(app.global.loadTable(kArchivo).value_or(""));
    if (!tabla || !tabla->is_object()) return {};
    std::vector<std::string> ids;
    for (const json::Valor& valor : *tabla) {
        // A value that does not read as an id is skipped, and the rest of the list still counts.
        if (const auto id = json::id(valor)) ids.push_back(*id);
    }
    return ids;
}

bool verificaAmistad(const shell::App& app, const std::string& usuario) {
    return std::ranges::count(cargaListaDeAmigos(app), usuario) > 0;
}

void avisaALosAmigos(shell::App& app) {
    std::string hacia;
    // One message serves them all, its addressees joined by commas: ids 12 and 7 give "12,7", and
    // a single id has no comma.
    for (const std::string& id : cargaListaDeAmigos(app)) hacia += (hacia.empty() ? "" : ",") + id;
    if (hacia.empty()) return app.log("SIN AMIGOS ");
    app.servermanager.enviaMensaje(
        {.desde = app.Game.idusuario.value_or(""),
         .hacia = hacia,
         .tipo = shell::MensajeBuzon::Tipo::AmigoConectado,
         .titulo = "Tu amigo " + app.Game.nombre + " acaba de conectarse",
         .cuerpo = "Entra a jugar para que puedas compartir con tus amigos en linea."});
}

}  // namespace online
