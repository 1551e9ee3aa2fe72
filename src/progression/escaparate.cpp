/*
 * Builds one grid of faces or devices on shelves and keeps its ring and mark on the item chosen in
 * the player's record. The constructor lays out the shelves and cells from a fixed style and a
 * computed place for each item. A tap then goes through pide, which either stores the choice and
 * moves the mark, or shows a message with the level that is needed. The record holds the choice,
 * and the grid only mirrors it.
 */
#include "progression/escaparate.hpp"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "progression/retrato.hpp"

namespace progression {
namespace {

constexpr const char* kCandado = "botones/27.png";
constexpr Color kRojo{1, 0.2, 0.2};
constexpr Color kOro{0.98, 0.86, 0.45};

// What differs between the two grids, apart from the columns, which sitioDe works out.
struct Estilo {
    std::array<double, 2> filas;
    const char* marco;
    Size sizeDelMarco;
    Size sizeDelAro;
    double altoDelRetrato;
    Size sizeDeMarca;
    const char* cuandoSeAbre;
    const char* conforme;
};

constexpr Estilo kEstiloDeCaras{
    .filas = {70, 200},
    .marco = "botoncirculointermitente.png",
    .sizeDelMarco = {70, 70},
    .sizeDelAro = {79, 79},
    .altoDelRetrato = 58,
    .sizeDeMarca = {13.5, 14.25},
    .cuandoSeAbre = "Esta Carita se desbloquea al momento que hayas alcanzado el nivel",
    .conforme = "Está Bien!"};

constexpr Estilo kEstiloDePatibuleras{.filas = {70, 220},
                                      .marco = "marcopatibulera.png",
                                      .sizeDelMarco = {78, 102},
                                      .sizeDelAro = {86, 110},
                                      .altoDelRetrato = 88,
                                      .sizeDeMarca = {22.5, 23.75},
                                      .cuandoSeAbre = "Esta Patibulera se desbloquea al llegar al nivel",
                                      .conforme = "Entendido"};

const Estilo& estiloDe(Tipo tipo) {
    return tipo == Tipo::Cara ? kEstiloDeCaras : kEstiloDePatibuleras;
}

// The rows fill a screen up to this height; a taller one spreads them over the room it has left.
constexpr double kAltoQueLlenan = 568;

// Splits the spare height into three equal gaps, above, between and below the two rows. With H =
// 628 there are 60 units to spare, so the rows of faces move from 70 and 200 to 90 and 240. On a
// screen of 568 or less they stay put.
double altoDeFila(const App& app, const Estilo& estilo, int fila) {
    const double sobra = std::max(0.0, app.H - kAltoQueLlenan);
    return estilo.filas.at(fila) + (fila + 1) * sobra / 3;
}

struct Sitio {
    Vec centro;
    Vec marca;  // where the lock or the selection mark goes
};

Sitio sitioDe(const App& app, const ElementoDesbloqueable& elemento) {
    const int indice = elemento.slot - 1;
    // Faces stand four to a row, 80 units apart: slot 6 has index 5, so it goes in column 1 of row
    // 1, at margen.x + 120.
    if (elemento.tipo == Tipo::Cara) {
        const Vec centro{app.margen.x + 40 + 80 * (indice % 4), altoDeFila(app, kEstiloDeCaras, indice / 4)};
        return {centro, centro + Vec{20, 20}};
    }
    // Devices stand three in the first row and two in the second, so their x comes from a table,
    // one entry for each slot. kDesvio shifts the mark sideways to suit each device.
    constexpr std::array<double, shell::kPatibuleras> kX{70, 160, 250, 100, 210};
    constexpr std::array<double, shell::kPatibuleras> kDesvio{7, 0, 4, 2, 8};
    const Vec centro{kX.at(indice) * app.ratiox, altoDeFila(app, kEstiloDePatibuleras, indice / 3)};
    return {centro, centro + Vec{kDesvio.at(indice), -50}};
}

class Escaparate {
public:
    Escaparate(App& app, const Group& vista, Tipo tipo) : app_(app), vista_(vista), estilo_(estiloDe(tipo)) {
        for (int fila = 0; fila < static_cast<int>(estilo_.filas.size()); ++fila) {
            // The shelf's top edge goes 2 units above the bottom of the frames: for faces at 70,
            // that is 70 + 35 - 2 = 103.
            ponEstante(altoDeFila(app, estilo_, fila) + estilo_.sizeDelMarco.h / 2 - 2);
        }
        for (const ElementoDesbloqueable& elemento : kElementos) {
            if (elemento.tipo == tipo) ponCasilla(elemento);
        }
        marca_ = vista_.image({.file = "botones/10.png", .size = estilo_.sizeDeMarca});
        // Comes last, as it needs both the filled casillas_ and marca_.
        marcaElElegido();
    }

private:
    struct Casilla {
        ElementoDesbloqueable elemento;
        Image aro;
    };

    void ponEstante(double y) const {
        vista_.image({.file = "estante.png", .size = {app_.W, 26}, .at = {0, y}, .anchor = kTopLeft});
    }

    void ponCasilla(const ElementoDesbloqueable& elemento) {
        const Sitio sitio = sitioDe(app_, elemento);
        const bool cerrado = !abierto(app_.Game, elemento);
        const auto marco = [&](Size size, Color tinte) {
            return vista_.image({.file = estilo_.marco, .size = size, .at = sitio.centro, .tint = tinte});
        };
        // The ring is the frame's own picture made larger and red, so it shows as a border: for
        // faces 79 against 70, or 4.5 units on each side.
        casillas_.push_back({elemento, marco(estilo_.sizeDelAro, kRojo)});
        marco(estilo_.sizeDelMarco, kOro)
            .onPress(
                {.began = app_.clic, .released = [this, elemento] { pide(elemento); }, .cancelOnDrag = true});
        ponRetrato(vista_, elemento, {.at = sitio.centro, .alto = estilo_.altoDelRetrato, .gris = cerrado});
        if (cerrado) vista_.image({.file = kCandado, .size = {22.5, 23.75}, .at = sitio.marca, .grey = true});
    }

    void pide(const ElementoDesbloqueable& elemento) {
        // Asks the record at each tap instead of keeping what ponCasilla saw. The test has to come
        // first, since elige stores the choice without looking at the lock.
        if (abierto(app_.Game, elemento)) {
            elige(app_.Game, elemento);
            marcaElElegido();
            return;
        }
        app_.MASTER.mensaje({.titulo = "Ooops!",
                             .cuerpo = fmt::format("{} {}, actualmente estás en el nivel {}.",
                                                   estilo_.cuandoSeAbre, elemento.nivel, app_.Game.nivel),
                             .etiqueta1 = estilo_.conforme,
                             .imagen = Estampa{kCandado, {45, 47.5}}});
    }

    void marcaElElegido() const {
        // Goes over all the cells, so the ring of the former choice is hidden in the same pass
        // that shows the new one. If no cell matches the record, the mark stays where it was.
        for (const auto& [elemento, aro] : casillas_) {
            aro.setVisible(elegido(app_.Game, elemento));
            if (aro.visible()) marca_.setPosition(sitioDe(app_, elemento).marca);
        }
    }

    App& app_;
    Group vista_;
    const Estilo& estilo_;
    std::vector<Casilla> casillas_;
    Image marca_;
};

}  // namespace

void ponEscaparate(App& app, const Group& vista, Tipo tipo) {
    // The press handlers keep a pointer to the Escaparate, so it must live as long as its cells
    // can be tapped.
    vista.own<Escaparate>(app, vista, tipo);
}

}  // namespace progression
