#include "online/protocolo.hpp"

#include <algorithm>

#include "common/account.hpp"
#include "common/text.hpp"
#include "online/apuestas.hpp"
#include "shell/json.hpp"
#include "solo/distribucionletras.hpp"

namespace online {
namespace {

using Razon = PaqueteJugada::Razon;

struct NombreDeJugada {
    Razon razon;
    std::string_view nombreDeAccion;
    std::string_view nombreDeRazon;
};

constexpr std::array<NombreDeJugada, 4> kJugadas{{
    {Razon::Encontro, "actualiza", "encontro"},
    {Razon::Fallo, "cambiaturno", "fallo"},
    {Razon::Tiempo, "cambiaturno", "tiempo"},
    {Razon::Ganador, "final", "ganador"},
}};

constexpr int kTipoNubecita = 6;
constexpr std::size_t kPalabraMasLarga = 64;
constexpr std::size_t kNubecitaMasLarga = 40;

std::optional<int> numero(const Paquete& paquete, std::string_view clave, int minimo, int maximo) {
    const auto valor = paquete.entero(clave, minimo, maximo);
    return valor ? std::optional(static_cast<int>(*valor)) : std::nullopt;
}

std::int64_t cantidad(const Paquete& paquete, std::string_view clave) {
    return paquete.entero(clave, 0, shell::json::kMayorCantidad).value_or(0);
}

// The chat carries a line feed as two characters.
std::size_t bytesEnLinea(const Paquete& paquete) {
    const std::string texto = common::preparapaquete(paquete);
    return texto.size() + static_cast<std::size_t>(std::ranges::count(texto, '\n'));
}

std::optional<DatosPartida> leePartida(const Paquete& paquete) {
    const auto id = paquete.entero("idpartida");
    const auto base = numero(paquete, "categoriabase", 0, kCategoriaAleatoria);
    const auto categoria = numero(paquete, "categoriajuego", 1, common::categorias.size());
    const std::int64_t apuesta = cantidad(paquete, "apuesta");
    const std::string palabra = common::upper(paquete.texto("palabra"));
    const std::string sala = paquete.texto("roompartida");

    if (id < 0 || !categoria || !esApuesta(apuesta) || !palabraJugable(palabra)) return std::nullopt;
    if (!base || (base != 0 && base != kCategoriaAleatoria && !common::buscaCategoria(*base)))
        return std::nullopt;
    if (sala.empty() || sala == kLobby) return std::nullopt;
    return DatosPartida{.idpartida = std::to_string(*id),
                        .categoriabase = *base,
                        .categoriajuego = *categoria,
                        .ncategoria = std::string(NombreLista(*categoria)),
                        .palabra = palabra,
                        .pista = paquete.texto("pista"),
                        .apuesta = apuesta,
                        .totalletras = static_cast<int>(common::length(palabra)),
                        .turno = paquete.texto("turno"),
                        .roompartida = sala};
}

}  // namespace

Paquete control(Codigo codigo) {
    return Paquete().pon("codigo", CodigosControl.at(static_cast<std::size_t>(codigo) - 1));
}

std::optional<Codigo> codigoDe(const Paquete& paquete) {
    const auto nombre = std::ranges::find(CodigosControl, paquete.texto("codigo"));
    if (nombre == CodigosControl.end()) return std::nullopt;
    return static_cast<Codigo>(nombre - CodigosControl.begin() + 1);
}

// ---- Arranging a match ----

Paquete paqueteDeJugador(Codigo codigo, const DatosJugador& jugador) {
    Paquete paquete = control(codigo)
                          .pon("nombre", jugador.nombre)
                          .pon("idusuario", jugador.usuario)
                          .pon("idmultiplayer", jugador.idmultiplayer)
                          .pon("ganados", jugador.ganados)
                          .pon("perdidos", jugador.perdidos)
                          .pon("patibuleraseleccionada", jugador.patibuleraseleccionada)
                          .pon("caraseleccionada", jugador.caraseleccionada);
    if (!jugador.push.empty()) paquete.pon("pushtoken", jugador.push);
    return paquete;
}

Paquete paqueteDeReparto(Codigo codigo, const Reparto& reparto, std::size_t maxBytes) {
    const DatosPartida& partida = reparto.partida;
    Paquete paquete = paqueteDeJugador(codigo, reparto.jugador)
                          .pon("idpartida", partida.idpartida)
                          .pon("turno", partida.turno)
                          .pon("palabra", partida.palabra)
                          .pon("pista", partida.pista)
                          .pon("apuesta", partida.apuesta)
                          .pon("categoriajuego", partida.categoriajuego)
                          .pon("categoriabase", partida.categoriabase)
                          .pon("ncategoria", partida.ncategoria)
                          .pon("totalletras", partida.totalletras)
                          .pon("roompartida", partida.roompartida);
    for (std::string pista = partida.pista; !pista.empty() && bytesEnLinea(paquete) > maxBytes;) {
        const std::size_t sobran = std::min(bytesEnLinea(paquete) - maxBytes, pista.size());
        pista = common::truncateBytes(pista, pista.size() - sobran);
        paquete.pon("pista", pista);
    }
    return paquete;
}

std::optional<DatosJugador> leeJugador(const Paquete& paquete, const platform::ChatPeer& remitente) {
    if (paquete.texto("idusuario") != remitente.name || !common::safeId(remitente.name)) return std::nullopt;
    return DatosJugador{
        .ganados = cantidad(paquete, "ganados"),
        .perdidos = cantidad(paquete, "perdidos"),
        .nombre = common::prefix(paquete.texto("nombre"), common::kLongestName),
        .usuario = remitente.name,
        .push = paquete.texto("pushtoken"),
        .idmultiplayer = remitente.id,  // the server's word for it, so that no answer goes to a third player
        .patibuleraseleccionada =
            numero(paquete, "patibuleraseleccionada", 1, shell::kPatibuleras).value_or(1),
        .caraseleccionada = numero(paquete, "caraseleccionada", 0, shell::kCaras - 1).value_or(0)};
}

std::optional<Reparto> leeReparto(const Paquete& paquete, const platform::ChatPeer& remitente,
                                  std::string_view yo) {
    const auto jugador = leeJugador(paquete, remitente);
    const auto partida = leePartida(paquete);
    if (!jugador || !partida || jugador->usuario == yo) return std::nullopt;
    if (partida->turno != yo && partida->turno != jugador->usuario) return std::nullopt;
    return Reparto{*jugador, *partida};
}

bool palabraJugable(std::string_view palabra) {
    return common::jugable(palabra) && common::length(palabra) <= kPalabraMasLarga &&
           !solo::distribucionletras::empaqueta(palabra).empty();
}

// ---- Playing it ----

Paquete paqueteDe(const PaqueteJugada& jugada) {
    const NombreDeJugada& nombre = *std::ranges::find(kJugadas, jugada.razon, &NombreDeJugada::razon);
    Paquete paquete = Paquete().pon("accion", nombre.nombreDeAccion).pon("razon", nombre.nombreDeRazon);
    if (jugada.razon == Razon::Encontro) paquete.pon("letrasencontradas", jugada.letrasencontradas);
    return paquete.marca("updating");
}

std::optional<PaqueteJugada> leeJugada(const Paquete& paquete, int fichas) {
    const auto nombre = std::ranges::find(kJugadas, paquete.texto("razon"), &NombreDeJugada::nombreDeRazon);
    if (nombre == kJugadas.end() || nombre->nombreDeAccion != paquete.texto("accion")) return std::nullopt;
    if (nombre->razon != Razon::Encontro) return PaqueteJugada{nombre->razon};

    const auto encontradas = paquete.entero("letrasencontradas");
    if (encontradas < 0) return std::nullopt;
    return PaqueteJugada{Razon::Encontro, static_cast<int>(std::min<std::int64_t>(*encontradas, fichas - 1))};
}

Paquete paqueteDe(const Nubecita& nubecita) {
    Paquete paquete = Paquete().pon("tipo", kTipoNubecita).pon("titulo", nubecita.titulo);
    if (nubecita.im) paquete.pon("im", static_cast<int>(*nubecita.im));
    if (nubecita.revancha) paquete.marca("revancha").pon("accion", "revancha");
    if (nubecita.salir) paquete.marca("salir");
    return paquete.marca("nubecita");
}

Nubecita leeNubecita(const Paquete& paquete) {
    Nubecita nubecita{.titulo = common::prefix(paquete.texto("titulo"), kNubecitaMasLarga),
                      .revancha = paquete.cierto("revancha"),
                      .salir = paquete.cierto("salir")};
    if (paquete.tiene("im")) {
        const auto im =
            numero(paquete, "im", static_cast<int>(Gesto::Tranquilo), static_cast<int>(Gesto::Noqueado));
        nubecita.im = im ? static_cast<Gesto>(*im) : Gesto::Tranquilo;
    }
    return nubecita;
}

Paquete rendicion() {
    return {{"accion", "merindo"}};
}

bool esRendicion(const Paquete& paquete) {
    return paquete.texto("accion") == "merindo";
}

}  // namespace online
