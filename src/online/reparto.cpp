/*
 * Sets up a match in two steps: nuevaPartida fills in the bet, the room and who starts, then
 * repartePalabra adds the category and the word. The word may come from the server, so the
 * finished match is handed over through alTerminar and not returned.
 */
#include "online/reparto.hpp"

#include <algorithm>

#include "common/text.hpp"
#include "online/apuestas.hpp"
#include "online/protocolo.hpp"

namespace online {
namespace {

constexpr int kListasAlAzar = 9;

bool sirve(const common::EntradaPalabra& entrada) {
    return palabraJugable(common::upper(entrada.respuesta));
}

// A list with nothing to play is as good as "any".
int categoriaJugada(App& app, int categoriabase) {
    const bool tienePalabras = std::ranges::any_of(app.palabras.lista(categoriabase), sirve);
    return tienePalabras ? categoriabase : app.random.between(1, kListasAlAzar);
}

common::EntradaPalabra palabraLocal(App& app, int categoria) {
    std::vector<common::EntradaPalabra> entradas;
    std::ranges::copy_if(app.palabras.lista(categoria), std::back_inserter(entradas), sirve);
    // With nothing playable in the list this is an empty entry, which gives an empty palabra and a
    // totalletras of 0.
    return entradas.empty() ? common::EntradaPalabra() : app.random.pick(entradas);
}

void ponPalabra(DatosPartida& partida, const common::EntradaPalabra& entrada) {
    partida.palabra = common::upper(entrada.respuesta);
    partida.pista = entrada.definicion;
    partida.totalletras = static_cast<int>(common::length(partida.palabra));
}

}  // namespace

DatosPartida nuevaPartida(App& app, const std::string& oponente, std::string idpartida, int categoriabase) {
    const std::string yo = app.Game.idusuario.value_or("");
    return {.idpartida = std::move(idpartida),
            .categoriabase = categoriabase,
            .apuesta = apuestaseleccionada(app.Game).coronas,
            .turno = app.random.oneIn(2) ? oponente : yo,
            .roompartida = yo + "-" + oponente + std::to_string(app.random.between(100, 1000))};
}

void repartePalabra(App& app, DatosPartida partida, std::function<void(const DatosPartida&)> alTerminar) {
    // categoriabase is left as it was, so a rematch dealt from this match starts again from the
    // same choice.
    partida.categoriajuego = categoriaJugada(app, partida.categoriabase);
    partida.ncategoria = NombreLista(partida.categoriajuego);
    // The local word goes in first, so the match already has one if the server's answer brings no
    // data or a word that cannot be played.
    ponPalabra(partida, palabraLocal(app, partida.categoriajuego));
    app.servermanager.getPalabra(
        partida.categoriajuego, [partida, alTerminar = std::move(alTerminar)](const auto& respuesta) mutable {
            if (respuesta.datos && sirve(*respuesta.datos)) ponPalabra(partida, *respuesta.datos);
            alTerminar(partida);
        });
}

}  // namespace online
