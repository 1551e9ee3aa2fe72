#include "online/protocolo.hpp"

#include <algorithm>

#include "common/text.hpp"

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
constexpr std::size_t kNubecitaMasLarga = 40;

std::optional<int> numero(const Paquete& paquete, std::string_view clave, int minimo, int maximo) {
    const auto valor = paquete.entero(clave, minimo, maximo);
    return valor ? std::optional(static_cast<int>(*valor)) : std::nullopt;
}

std::string_view nombreDe(Codigo codigo) {
    return CodigosControl.at(static_cast<std::size_t>(codigo) - 1);
}

}  // namespace

Paquete control(Codigo codigo) {
    return Paquete().pon("codigo", nombreDe(codigo));
}

std::optional<Codigo> codigoDe(const Paquete& paquete) {
    const auto nombre = std::ranges::find(CodigosControl, paquete.texto("codigo"));
    if (nombre == CodigosControl.end()) return std::nullopt;
    return static_cast<Codigo>(nombre - CodigosControl.begin() + 1);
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
