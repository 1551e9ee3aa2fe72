/*
 * Reads and changes the bet and the category kept in the player's record. Both are stored as
 * positions from 1 and may be absent or out of range, so they are brought into range on each
 * reading, before any table is used.
 */
#include "online/apuestas.hpp"

#include <algorithm>

#include "common/palabras.hpp"

namespace online {
namespace {

int posicionValida(int posicion) {
    return std::clamp(posicion, 1, static_cast<int>(kApuestas.size()));
}

int posicionDeApuesta(const shell::Registro& Game) {
    return posicionValida(Game.apuestaseleccionada.value_or(1));
}

}  // namespace

const PasoDeApuesta& apuestaseleccionada(const shell::Registro& Game) {
    return kApuestas.at(posicionDeApuesta(Game) - 1);
}

void mueveApuesta(shell::Registro& Game, int pasos) {
    Game.apuestaseleccionada = posicionValida(posicionDeApuesta(Game) + pasos);
}

void ajustaApuesta(shell::Registro& Game) {
    // Counts the steps that the coins cover, which needs kApuestas in rising order of coins. If
    // the steps cost 10, 50 and 100, a player with 60 covers 2, so position 3 drops to 2 and
    // position 1 stays. With none covered, the selection is left alone.
    const auto cubiertas = static_cast<int>(
        std::ranges::upper_bound(kApuestas, Game.coronas, {}, &PasoDeApuesta::coronas) - kApuestas.begin());
    if (cubiertas > 0) Game.apuestaseleccionada = std::min(posicionDeApuesta(Game), cubiertas);
}

shell::Mensaje coronasInsuficientes() {
    return {.titulo = "CORONAS INSUFICIENTES",
            .cuerpo =
                "Tus coronas no alcanzan para poder iniciar esta partida, adquiere más e intenta nuevamente",
            .etiqueta1 = "Entendido!",
            .imagen = ui::Gesto::Noqueado};
}

std::string_view categoriasTT(int categoria) {
    const common::Categoria* const lista = common::buscaCategoria(categoria);
    return lista ? lista->nombre : "Aleatoria";
}

std::string_view NombreLista(int categoria) {
    const common::Categoria* const lista = common::buscaCategoria(categoria);
    return lista ? lista->lista : "";
}

int posicionDeCategoria(const shell::Registro& Game) {
    const int posicion = Game.categoriaseleccionada.value_or(1);
    // Position 4 stands for word list 3. A position whose list does not exist falls back to 1,
    // "any".
    return posicion > 1 && common::buscaCategoria(posicion - 1) ? posicion : 1;
}

int categoriaseleccionada(const shell::Registro& Game) {
    const int posicion = posicionDeCategoria(Game);
    return posicion == 1 ? kCategoriaAleatoria : posicion - 1;
}

}  // namespace online
