/*
 * Builds the packets that two games exchange during an online match and reads them back into
 * values. A reader looks for the same field names its builder wrote, so a change to one side must
 * be made to the other. leeJugada turns down a move whose fields do not agree, while leeNubecita
 * never refuses a packet and falls back on defaults. Player and deal packets only get their code's
 * name here and are built in common.
 */
#include "online/protocolo.hpp"

#include <algorithm>

#include "common/text.hpp"

namespace online {
namespace {

using Razon = PaqueteJugada::Razon;
namespace campo = common::campo;
namespace jugada = common::jugada;
using common::nombreDe;

struct NombreDeJugada {
    Razon razon;
    std::string_view nombreDeAccion;
    std::string_view nombreDeRazon;
};

// Serves both directions: paqueteDe looks a row up by razon, leeJugada by nombreDeRazon. paqueteDe
// dereferences the row it finds, so a Razon needs its row here before it may be sent. Fallo and
// Tiempo share an action, and only the reason tells them apart.
constexpr std::array<NombreDeJugada, 4> kJugadas{{
    {Razon::Encontro, jugada::kActualiza, jugada::kEncontro},
    {Razon::Fallo, jugada::kCambiaTurno, jugada::kFallo},
    {Razon::Tiempo, jugada::kCambiaTurno, jugada::kTiempo},
    {Razon::Ganador, jugada::kFinal, jugada::kGanador},
}};

constexpr int kTipoNubecita = 6;
constexpr std::size_t kNubecitaMasLarga = 40;

std::optional<int> numero(const Paquete& paquete, std::string_view clave, int minimo, int maximo) {
    const auto valor = paquete.entero(clave, minimo, maximo);
    return valor ? std::optional(static_cast<int>(*valor)) : std::nullopt;
}

}  // namespace

Paquete control(Codigo codigo) {
    return Paquete().pon(campo::kCodigo, nombreDe(codigo));
}

std::optional<Codigo> codigoDe(const Paquete& paquete) {
    return common::codigoLlamado(paquete.texto(campo::kCodigo));
}

// ---- Arranging a match ----

Paquete paqueteDeJugador(Codigo codigo, const DatosJugador& jugador) {
    return common::paqueteDeJugador(nombreDe(codigo), jugador);
}

Paquete paqueteDeReparto(Codigo codigo, const Reparto& reparto, std::size_t maxBytes) {
    return common::paqueteDeReparto(nombreDe(codigo), reparto, maxBytes);
}

// ---- Playing it ----

Paquete paqueteDe(const PaqueteJugada& jugada) {
    const NombreDeJugada& nombre = *std::ranges::find(kJugadas, jugada.razon, &NombreDeJugada::razon);
    Paquete paquete =
        Paquete().pon(campo::kAccion, nombre.nombreDeAccion).pon(campo::kRazon, nombre.nombreDeRazon);
    if (jugada.razon == Razon::Encontro) paquete.pon(campo::kLetrasEncontradas, jugada.letrasencontradas);
    return paquete.marca(campo::kUpdating);
}

std::optional<PaqueteJugada> leeJugada(const Paquete& paquete, int fichas) {
    const auto nombre =
        std::ranges::find(kJugadas, paquete.texto(campo::kRazon), &NombreDeJugada::nombreDeRazon);
    // Both names must come from the same row: kGanador sent with kCambiaTurno is refused.
    if (nombre == kJugadas.end() || nombre->nombreDeAccion != paquete.texto(campo::kAccion))
        return std::nullopt;
    if (nombre->razon != Razon::Encontro) return PaqueteJugada{nombre->razon};

    const auto encontradas = paquete.entero(campo::kLetrasEncontradas);
    // An empty optional compares less than any number, so this refuses a missing count as well as
    // a negative one.
    if (encontradas < 0) return std::nullopt;
    // With fichas at 5, a count of 9 becomes 4 and a count of 3 stays 3. The minimum is taken in
    // 64 bits, so a huge count is cut down before the cast to int.
    return PaqueteJugada{Razon::Encontro, static_cast<int>(std::min<std::int64_t>(*encontradas, fichas - 1))};
}

Paquete paqueteDe(const Nubecita& nubecita) {
    Paquete paquete = Paquete().pon(campo::kTipo, kTipoNubecita).pon(campo::kTitulo, nubecita.titulo);
    if (nubecita.im) paquete.pon(campo::kIm, static_cast<int>(*nubecita.im));
    if (nubecita.revancha) paquete.marca(campo::kRevancha).pon(campo::kAccion, campo::kRevancha);
    if (nubecita.salir) paquete.marca(campo::kSalir);
    return paquete.marca(campo::kNubecita);
}

Nubecita leeNubecita(const Paquete& paquete) {
    Nubecita nubecita{.titulo = common::prefix(paquete.texto(campo::kTitulo), kNubecitaMasLarga),
                      .revancha = paquete.cierto(campo::kRevancha),
                      .salir = paquete.cierto(campo::kSalir)};
    // Without the field, im stays unset; a field that numero gives no value for counts as
    // Tranquilo.
    if (paquete.tiene(campo::kIm)) {
        const auto im = numero(paquete, campo::kIm, static_cast<int>(Gesto::Tranquilo),
                               static_cast<int>(Gesto::Noqueado));
        nubecita.im = im ? static_cast<Gesto>(*im) : Gesto::Tranquilo;
    }
    return nubecita;
}

Paquete rendicion() {
    return Paquete().pon(campo::kAccion, common::kMeRindo);
}

bool esRendicion(const Paquete& paquete) {
    return paquete.texto(campo::kAccion) == common::kMeRindo;
}

}  // namespace online
