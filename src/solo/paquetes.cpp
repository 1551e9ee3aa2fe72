/*
 * Deals words from a deck per category: a shuffled list of positions in the word list, counted
 * from 1, with a counter of how many have been dealt. Both live in app.Game, and categories are
 * numbered from 1 as well, hence the subtractions. The deck must be made with armaPaquete before
 * siguientePalabra can find anything in it. Dealing just moves the counter forward, and progress
 * is that counter against the deck's size.
 */
#include "solo/paquetes.hpp"

#include <algorithm>
#include <numeric>

#include "common/text.hpp"
#include "solo/distribucionletras.hpp"

namespace solo {
namespace {

bool sePuedeJugar(const common::EntradaPalabra& entrada) {
    return common::jugable(entrada.respuesta) && !distribucionletras::empaqueta(entrada.respuesta).empty();
}

}  // namespace

std::vector<int> barajar(App& app, int lo, int hi) {
    std::vector<int> numeros(std::max(0, hi - lo + 1));
    std::iota(numeros.begin(), numeros.end(), lo);
    const int cuantos = static_cast<int>(numeros.size());
    // Each place swaps with a random one from itself to the end, so no number is lost or repeated.
    // When hi is below lo the list is empty and the loop does not run.
    for (int i = 0; i < cuantos; ++i) std::swap(numeros[i], numeros[app.random.between(i, cuantos - 1)]);
    app.log(std::to_string(cuantos) + " total de combinaciones posibles");
    return numeros;
}

void armaPaquete(App& app, int categoria) {
    std::vector<int>& paquete = app.Game.PaquetePalabras.at(categoria - 1);
    const int enLista = static_cast<int>(app.palabras.lista(categoria).size());
    const int enPaquete = static_cast<int>(paquete.size());

    // A damaged record may count more words than its deck holds; the new words must not pass for played.
    int& repartidas = app.Game.tpalabras.at(categoria - 1);
    // A count of 12 on a deck of 10 becomes 10, so the first word appended below is the next one
    // dealt.
    repartidas = std::clamp(repartidas, 0, enPaquete);

    // With 10 in the deck and 13 in the list, 11 to 13 are shuffled among themselves and appended;
    // the old order, and what has been dealt of it, stay put. A list that has shrunk leaves the
    // deck as it is.
    if (enPaquete == 0 || enLista > enPaquete) {
        std::ranges::copy(barajar(app, enPaquete + 1, enLista), std::back_inserter(paquete));
    }
}

void armaPaquetes(App& app) {
    for (const common::Categoria& categoria : common::categorias) armaPaquete(app, categoria.numero);
}

std::optional<common::EntradaPalabra> siguientePalabra(App& app, int categoria) {
    const std::vector<common::EntradaPalabra>& lista = app.palabras.lista(categoria);
    const std::vector<int>& paquete = app.Game.PaquetePalabras.at(categoria - 1);
    int& repartidas = app.Game.tpalabras.at(categoria - 1);

    while (repartidas < std::ssize(paquete)) {
        // The counter is a reference into the record and advances before the checks, so an entry
        // passed over counts as dealt and does not come up again.
        const int indice = paquete[repartidas++];
        // A deck made from a longer list can point past the end of the present one.
        if (indice > std::ssize(lista)) continue;
        const common::EntradaPalabra& entrada = lista[indice - 1];
        if (!sePuedeJugar(entrada)) {
            app.log("ERROR ORGANIZNDO LERTAS");
            continue;
        }
        // Counts just the words handed out, unlike the category's counter, which includes those
        // passed over.
        ++app.Game.palabrasvistas;
        app.MASTER.idjuego = categoria;
        app.MASTER.pista = entrada.definicion;
        return common::EntradaPalabra{common::upper(entrada.respuesta), entrada.definicion};
    }
    app.log("no hay mas palabras");
    return std::nullopt;
}

std::optional<common::EntradaPalabra> sacaPalabra(App& app, int categoria) {
    std::optional<common::EntradaPalabra> palabra = siguientePalabra(app, categoria);
    if (!palabra) app.MASTER.APARECEMENU();
    return palabra;
}

Progreso progresoDe(const Registro& Game, int categoria) {
    return {Game.tpalabras.at(categoria - 1),
            static_cast<int>(Game.PaquetePalabras.at(categoria - 1).size())};
}

Progreso progresoTotal(const Registro& Game) {
    int total = 0;
    for (const std::vector<int>& paquete : Game.PaquetePalabras) total += static_cast<int>(paquete.size());
    // Compared in 64 bits before narrowing, and capped: 120 seen of 100 gives 100 of 100.
    return {static_cast<int>(std::min<std::int64_t>(Game.palabrasvistas, total)), total};
}

bool quedanPalabras(App& app, int categoria) {
    // An empty deck counts as complete, 0 of 0, and gets the box as well. Entries that cannot be
    // played still count as left until siguientePalabra passes over them.
    if (!progresoDe(app.Game, categoria).completo()) return true;
    const int icono = common::buscaCategoria(categoria)->icono;
    app.MASTER.mensaje(
        {.titulo = "Categoria Completada",
         .cuerpo = "Ya has jugado todas las palabras de esta categoría, espera que pronto se agregarán más "
                   "palabras...\nMientras tanto, elige otra!",
         .etiqueta1 = "Entiendo",
         .imagen = Estampa("imagenes categorias/" + std::to_string(icono) + ".png", {40, 40})});
    return false;
}

}  // namespace solo
