/*
 * Builds a message box out of a stretched frame, a title, a justified text and a row of buttons,
 * all inside one group made in the constructor and kept for the object's life. Opening a box adds
 * to that group. Pressing a button empties it and then passes the button's number to the caller,
 * so the callback can open another box on a clean group. The vertical layout is fixed by the
 * constants, and the horizontal one follows the screen.
 */
#include "leftovers/cuadrado.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/console.hpp"
#include "shell/justify.hpp"
#include "ui/boton.hpp"
#include "ui/paneles.hpp"

namespace leftovers {
namespace {

constexpr Size kRemate{300, 74.5};
constexpr Size kTramo{300, 50};
constexpr int kTramos = 2;
// Vertical centres of the end pieces. With two middle pieces the top is at 200 - 50 = 150 and the
// foot at 150 + 74.5 + 100 = 324.5. Another middle piece would move each end outwards by 25, so
// the frame's own centre stays at 237.25.
constexpr double kCabecera = 200 - 25 * kTramos;
constexpr double kPie = kCabecera + kRemate.h + kTramos * kTramo.h;
constexpr Size kBoton{95, 27};

// The room between the title and the buttons.
constexpr double kTechoDelTexto = kCabecera + 18;
// The foot's centre less half a button and a gap of 6: 324.5 - 13.5 - 6 = 305. With the ceiling at
// 168 the text has 137 of height.
constexpr double kSueloDelTexto = kPie - kBoton.h / 2 - 6;

// Horizontal centres of the buttons, from left to right. The outer ones keep a fixed distance from
// the screen's edges and a middle one follows W / 2.
std::vector<double> columnas(std::size_t botones, double W) {
    switch (botones) {
        case 1: return {W / 2};
        case 2: return {90, W - 90};
        case 3: return {62, W / 2, W - 62};
        default: throw std::invalid_argument("A box has one to three buttons");
    }
}

}  // namespace

Cuadrado::Cuadrado(const ui::Lienzo& lienzo, const platform::Console& consola)
    : lienzo_(lienzo), consola_(consola), grupo_(lienzo.stage.group()) {}

void Cuadrado::nuevo(const std::string& titulo, const std::string& texto,
                     const std::vector<std::string>& etiquetas, const AlElegir& alElegir) const {
    // Worked out before anything is drawn, so a wrong number of labels throws and leaves the group
    // as it was.
    const std::vector<double> x = columnas(etiquetas.size(), lienzo_.W);
    ponMarco();
    grupo_.text({.text = titulo,
                 .font = fuente,
                 .size = 14,
                 .at = {lienzo_.centro.x, kCabecera},
                 .color = kWhite,
                 .maxWidth = 260});
    ponTexto(texto);
    for (int id = 1; const std::string& etiqueta : etiquetas) {
        // The group, the callback and the number are captured by value, because the caller's
        // arguments are gone when the button is pressed. The console is held by reference and must
        // outlive the box.
        ponBoton(etiqueta, x[id - 1], [&consola = consola_, grupo = grupo_, alElegir, id] {
            consola.log("eligio");
            grupo.clear();
            if (alElegir) alElegir(id);
        });
        ++id;
    }
    // The veil is made last, so without toBack it would cover the box.
    ui::velo(lienzo_, grupo_, 0.2, kWhite).toBack();
}

void Cuadrado::ponMarco() const {
    const auto pieza = [this](const char* imagen, Size size, double y, double alpha) {
        // The buttons are placed from the screen's edges, so on a wide one the frame widens with them.
        size.w += 2 * lienzo_.margen.x;
        grupo_.image({.file = imagen, .size = size, .at = {lienzo_.centro.x, y}, .alpha = alpha});
    };
    pieza("top.png", kRemate, kCabecera, 0.8);
    for (int tramo = 0; tramo < kTramos; ++tramo) {
        // The middle pieces start at the lower edge of the top one, 150 + 37.25, which puts their
        // centres at 212.25 and 262.25. The second ends at 287.25, just where the bottom piece
        // begins.
        pieza("center.png", kTramo, kCabecera + kRemate.h / 2 + (tramo + 0.5) * kTramo.h, 0.9);
    }
    pieza("bottom.png", kRemate, kPie, 0.7);
}

void Cuadrado::ponTexto(const std::string& texto) const {
    const Group bloque = shell::justifyFull(lienzo_, grupo_,
                                            {.text = texto,
                                             .maxWidth = 240,
                                             .maxHeight = kSueloDelTexto - kTechoDelTexto,
                                             .font = fuente,
                                             .fontSize = 13});
    // The frame does not follow a tall screen's centre down, so neither does the text: it keeps to the middle
    // of the room between the title and the buttons, where the centre of a low screen lies.
    const double medio = std::min(lienzo_.centro.y, (kTechoDelTexto + kSueloDelTexto) / 2);
    // The second term takes over when the block is taller than the 137 of room: it then ends at
    // 305 and grows upwards, over the title's side and not over the buttons. A block 100 high
    // around 236.5 starts at 186.5.
    const double cima = std::min(medio - bloque.height() / 2, kSueloDelTexto - bloque.height());
    bloque.setPosition({lienzo_.centro.x - bloque.width() / 2, cima});
}

void Cuadrado::ponBoton(const std::string& etiqueta, double x, Callback accion) const {
    ui::boton(lienzo_, grupo_,
              {.imagen = "botoncuadro.png",
               .size = kBoton,
               .at = {x, kPie},
               .etiqueta = {.texto = etiqueta, .size = 13, .font = ""},
               .tacto = {.suena = false, .salta = false, .alTocar = std::move(accion)}},
              {});
}

}  // namespace leftovers
