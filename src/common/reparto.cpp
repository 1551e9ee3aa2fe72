/*
 * Writes and reads the messages that describe a player and the deal of a match. Outgoing,
 * paqueteDeReparto adds the terms to what paqueteDeJugador wrote and shortens the clue to fit the
 * line. Incoming, leeReparto joins leeJugador and leePartida and gives nothing if either refuses.
 * Identity and terms are strict, while a player's counts and choices fall back to a default.
 */
#include "common/reparto.hpp"

#include <algorithm>

#include "common/account.hpp"
#include "common/apuestas.hpp"
#include "common/filas.hpp"
#include "common/palabras.hpp"
#include "common/reglas.hpp"
#include "common/text.hpp"

namespace common {
namespace {

constexpr std::size_t kPalabraMasLarga = 64;

std::optional<int> numero(const Paquete& paquete, std::string_view clave, int minimo, int maximo) {
    const auto valor = paquete.entero(clave, minimo, maximo);
    return valor ? std::optional(static_cast<int>(*valor)) : std::nullopt;
}

std::int64_t cantidad(const Paquete& paquete, std::string_view clave) {
    // Missing, malformed, negative or excessive amounts all read as 0.
    return paquete.entero(clave, 0, kMayorCantidad).value_or(0);
}

std::string_view nombreDeLista(int categoria) {
    const Categoria* const lista = buscaCategoria(categoria);
    return lista ? lista->lista : "";
}

std::optional<DatosPartida> leePartida(const Paquete& paquete) {
    const auto id = paquete.entero(campo::kIdPartida);
    const auto base = numero(paquete, campo::kCategoriaBase, 0, kCategoriaAleatoria);
    const auto categoria = numero(paquete, campo::kCategoriaJuego, 1, categorias.size());
    const std::int64_t apuesta = cantidad(paquete, campo::kApuesta);
    const std::string palabra = upper(paquete.texto(campo::kPalabra));
    const std::string sala = paquete.texto(campo::kRoomPartida);

    // An empty id compares less than 0, so this refuses a missing id as well as a negative one,
    // and *id below has a value.
    if (id < 0 || !categoria || !esApuesta(apuesta) || !palabraJugable(palabra)) return std::nullopt;
    // 0 and kCategoriaAleatoria pass without a lookup; other numbers in the range must be found in
    // categorias.
    if (!base || (base != 0 && base != kCategoriaAleatoria && !buscaCategoria(*base))) return std::nullopt;
    if (sala.empty() || sala == kLobby) return std::nullopt;
    // ncategoria and totalletras are worked out from the checked category and word; the message's
    // own values for them are not read. turno is taken as it came, for leeReparto to check.
    return DatosPartida{.idpartida = std::to_string(*id),
                        .categoriabase = *base,
                        .categoriajuego = *categoria,
                        .ncategoria = std::string(nombreDeLista(*categoria)),
                        .palabra = palabra,
                        .pista = paquete.texto(campo::kPista),
                        .apuesta = apuesta,
                        .totalletras = static_cast<int>(length(palabra)),
                        .turno = paquete.texto(campo::kTurno),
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
                          .pon(campo::kCodigo, codigo)
                          .pon(campo::kNombre, jugador.nombre)
                          .pon(campo::kIdUsuario, jugador.usuario)
                          .pon(campo::kIdMultiplayer, jugador.idmultiplayer)
                          .pon(campo::kGanados, jugador.ganados)
                          .pon(campo::kPerdidos, jugador.perdidos)
                          .pon(campo::kPatibulera, jugador.patibuleraseleccionada)
                          .pon(campo::kCara, jugador.caraseleccionada);
    // leeJugador reads a missing token as empty, so leaving it out loses nothing.
    if (!jugador.push.empty()) paquete.pon(campo::kPushToken, jugador.push);
    return paquete;
}

Paquete paqueteDeReparto(std::string_view codigo, const Reparto& reparto, std::size_t maxBytes) {
    const DatosPartida& partida = reparto.partida;
    Paquete paquete = paqueteDeJugador(codigo, reparto.jugador)
                          .pon(campo::kIdPartida, partida.idpartida)
                          .pon(campo::kTurno, partida.turno)
                          .pon(campo::kPalabra, partida.palabra)
                          .pon(campo::kPista, partida.pista)
                          .pon(campo::kApuesta, partida.apuesta)
                          .pon(campo::kCategoriaJuego, partida.categoriajuego)
                          .pon(campo::kCategoriaBase, partida.categoriabase)
                          .pon(campo::kNCategoria, partida.ncategoria)
                          .pon(campo::kTotalLetras, partida.totalletras)
                          .pon(campo::kRoomPartida, partida.roompartida);
    // Only the clue gives way, so the result may still exceed maxBytes once the clue is empty. One
    // cut may not do: separators in the clue take no room on the line, so with 10 bytes over,
    // cutting 10 of which 3 are ] saves 7 and needs another turn.
    for (std::string pista = partida.pista; !pista.empty() && bytesEnLinea(paquete) > maxBytes;) {
        // Capped at the clue's size, or the subtraction below would wrap around.
        const std::size_t sobran = std::min(bytesEnLinea(paquete) - maxBytes, pista.size());
        pista = truncateBytes(pista, pista.size() - sobran);
        paquete.pon(campo::kPista, pista);
    }
    return paquete;
}

std::optional<DatosJugador> leeJugador(const Paquete& paquete, const ChatPeer& remitente) {
    // The user that the message claims must be the one the chat names as its sender.
    if (paquete.texto(campo::kIdUsuario) != remitente.name || !safeId(remitente.name)) return std::nullopt;
    return DatosJugador{
        .ganados = cantidad(paquete, campo::kGanados),
        .perdidos = cantidad(paquete, campo::kPerdidos),
        .nombre = prefix(paquete.texto(campo::kNombre), kLongestName),
        .usuario = remitente.name,
        .push = paquete.texto(campo::kPushToken),
        .idmultiplayer = remitente.id,  // the server's word for it, so that no answer goes to a third player
        .patibuleraseleccionada = numero(paquete, campo::kPatibulera, 1, kPatibuleras).value_or(1),
        .caraseleccionada = numero(paquete, campo::kCara, 0, kCaras - 1).value_or(0)};
}

std::optional<Reparto> leeReparto(const Paquete& paquete, const ChatPeer& remitente, std::string_view yo) {
    const auto jugador = leeJugador(paquete, remitente);
    const auto partida = leePartida(paquete);
    // Refusing a deal under one's own name also keeps the two names that turno may hold distinct.
    if (!jugador || !partida || jugador->usuario == yo) return std::nullopt;
    if (partida->turno != yo && partida->turno != jugador->usuario) return std::nullopt;
    return Reparto{*jugador, *partida};
}

bool palabraJugable(std::string_view palabra) {
    // Either case will do, as jugable raises the word itself. empaqueta gives no rows when the
    // words do not fit, which rules the word out even if each letter can be typed.
    return jugable(palabra) && length(palabra) <= kPalabraMasLarga && !empaqueta(palabra).empty();
}

}  // namespace common
