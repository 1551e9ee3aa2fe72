#include "common/reparto.hpp"

#include <algorithm>

#include "common/account.hpp"
#include "common/apuestas.hpp"
#include "common/filas.hpp"
#include "common/palabras.hpp"
#include "common/text.hpp"

namespace common {
namespace {

constexpr std::size_t kPalabraMasLarga = 64;

std::optional<int> numero(const Paquete& paquete, std::string_view clave, int minimo, int maximo) {
    const auto valor = paquete.entero(clave, minimo, maximo);
    return valor ? std::optional(static_cast<int>(*valor)) : std::nullopt;
}

std::int64_t cantidad(const Paquete& paquete, std::string_view clave) {
    return paquete.entero(clave, 0, kMayorCantidad).value_or(0);
}

std::string_view nombreDeLista(int categoria) {
    const Categoria* const lista = buscaCategoria(categoria);
    return lista ? lista->lista : "";
}

std::optional<DatosPartida> leePartida(const Paquete& paquete) {
    const auto id = paquete.entero("idpartida");
    const auto base = numero(paquete, "categoriabase", 0, kCategoriaAleatoria);
    const auto categoria = numero(paquete, "categoriajuego", 1, categorias.size());
    const std::int64_t apuesta = cantidad(paquete, "apuesta");
    const std::string palabra = upper(paquete.texto("palabra"));
    const std::string sala = paquete.texto("roompartida");

    if (id < 0 || !categoria || !esApuesta(apuesta) || !palabraJugable(palabra)) return std::nullopt;
    if (!base || (base != 0 && base != kCategoriaAleatoria && !buscaCategoria(*base))) return std::nullopt;
    if (sala.empty() || sala == kLobby) return std::nullopt;
    return DatosPartida{.idpartida = std::to_string(*id),
                        .categoriabase = *base,
                        .categoriajuego = *categoria,
                        .ncategoria = std::string(nombreDeLista(*categoria)),
                        .palabra = palabra,
                        .pista = paquete.texto("pista"),
                        .apuesta = apuesta,
                        .totalletras = static_cast<int>(length(palabra)),
                        .turno = paquete.texto("turno"),
                        .roompartida = sala};
}

// The chat carries a line feed as two characters.
std::size_t bytesEnLinea(const Paquete& paquete) {
    const std::string texto = preparapaquete(paquete);
    return texto.size() + static_cast<std::size_t>(std::ranges::count(texto, '\n'));
}

}  // namespace

Paquete paqueteDeJugador(std::string_view codigo, const DatosJugador& jugador) {
    Paquete paquete = Paquete()
                          .pon("codigo", codigo)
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

Paquete paqueteDeReparto(std::string_view codigo, const Reparto& reparto, std::size_t maxBytes) {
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
        pista = truncateBytes(pista, pista.size() - sobran);
        paquete.pon("pista", pista);
    }
    return paquete;
}

std::optional<DatosJugador> leeJugador(const Paquete& paquete, const ChatPeer& remitente) {
    if (paquete.texto("idusuario") != remitente.name || !safeId(remitente.name)) return std::nullopt;
    return DatosJugador{
        .ganados = cantidad(paquete, "ganados"),
        .perdidos = cantidad(paquete, "perdidos"),
        .nombre = prefix(paquete.texto("nombre"), kLongestName),
        .usuario = remitente.name,
        .push = paquete.texto("pushtoken"),
        .idmultiplayer = remitente.id,  // the server's word for it, so that no answer goes to a third player
        .patibuleraseleccionada = numero(paquete, "patibuleraseleccionada", 1, kPatibuleras).value_or(1),
        .caraseleccionada = numero(paquete, "caraseleccionada", 0, kCaras - 1).value_or(0)};
}

std::optional<Reparto> leeReparto(const Paquete& paquete, const ChatPeer& remitente, std::string_view yo) {
    const auto jugador = leeJugador(paquete, remitente);
    const auto partida = leePartida(paquete);
    if (!jugador || !partida || jugador->usuario == yo) return std::nullopt;
    if (partida->turno != yo && partida->turno != jugador->usuario) return std::nullopt;
    return Reparto{*jugador, *partida};
}

bool palabraJugable(std::string_view palabra) {
    return jugable(palabra) && length(palabra) <= kPalabraMasLarga && !empaqueta(palabra).empty();
}

}  // namespace common
