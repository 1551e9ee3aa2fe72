/*
 * Lays out the three rows of keys as buttons and lets each key be used once. A touch runs toca for
 * the pop and its release calls the owner's callback, both only while responde finds the key in
 * libres_. marca then takes the key out of libres_ and gives it its final look. The buttons
 * capture this, so the object has to outlive their use.
 */
#include "solo/teclado.hpp"

#include "common/text.hpp"
#include "solo/adivinanza.hpp"
#include "ui/boton.hpp"

namespace solo {
namespace {

struct FilaDeTeclas {
    std::u32string_view letras;
    double x;  // of its first key
};

// In the design's 320 units, before ratiox: the top row runs from 26 to 26 + 9 * 30 = 296.
constexpr std::array<FilaDeTeclas, 3> kFilas{{{U"QWERTYUIOP", 26}, {U"ASDFGHJKL", 40}, {U"ZXCVBNM", 70}}};
constexpr Vec kPaso{30, 36};

// What a physical keyboard types for a key: its letter in either case, and the accented letters that it
// also finds.
std::vector<std::string> caracteresDe(char32_t tecla) {
    std::vector<std::string> caracteres;
    for (const char32_t caracter : std::u32string_view(U"ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÓÚÑ")) {
        if (teclaDe(caracter) != tecla) continue;
        const std::string mayuscula = common::encode(caracter);
        caracteres.push_back(mayuscula);
        caracteres.push_back(common::lower(mayuscula));
    }
    return caracteres;
}

}  // namespace

Teclado::Teclado(App& app, const Group& padre, AspectoDeTeclado aspecto, AlPulsar alPulsar)
    : app_(app), grupo_(padre.group()), aspecto_(aspecto), alPulsar_(std::move(alPulsar)) {
    // Only x is stretched to the screen. With the default height of 110 the rows are placed at H -
    // 110, H - 74 and H - 38.
    double y = app.H - aspecto.altura;
    for (const FilaDeTeclas& fila : kFilas) {
        for (int columna = 0; const char32_t tecla : fila.letras) {
            ponTecla(tecla, {(fila.x + kPaso.x * columna++) * app.ratiox, y});
        }
        y += kPaso.y;
    }
}

void Teclado::ponTecla(char32_t tecla, Vec at) {
    const Button boton =
        ui::boton(app_, grupo_,
                  {.imagen = "tecla negra.png",
                   .size = {32.5, 31.75},
                   .at = at,
                   .etiqueta = {.texto = common::encode(tecla),
                                .size = 16,
                                .color = grey(0.9),
                                .pulsada = grey(0.5),
                                .at = {0, -2}},
                   .tacto = {.suena = false, .salta = false, .alTocar = [this, tecla] { toca(tecla); }}},
                  [this, tecla] {
                      // Asked again at the release, because the key may have been marked or the
                      // keyboard switched off while the finger was down.
                      if (responde(tecla)) alPulsar_(tecla);
                  });
    boton.face().setColor(grey(0.4));
    for (std::string caracter : caracteresDe(tecla)) boton.tappedByKey(std::move(caracter));
    teclas_.emplace(tecla, boton);
    libres_ += tecla;
}

std::vector<Node> Teclado::filaSuperior() const {
    std::vector<Node> fila;
    for (const char32_t tecla : kFilas.front().letras) fila.push_back(teclas_.at(tecla));
    return fila;
}

void Teclado::toca(char32_t tecla) const {
    if (aspecto_.salta && responde(tecla)) ui::pop(app_, teclas_.at(tecla));
}

void Teclado::marca(char32_t tecla, bool acierto) {
    // A key that is already marked erases nothing, so its first look stays. Past this line the
    // lookup in teclas_ finds its key, as ponTecla fills both together.
    if (std::erase(libres_, tecla) == 0) return;
    const Button& boton = teclas_.at(tecla);
    boton.label().setVisible(false);
    if (acierto) {
        boton.face().setColor({0, 1, 0});
        // Green on green needs a dark edge to be read.
        boton.text({.text = common::encode(tecla),
                    .font = fuente,
                    .size = 18,
                    .at = {0, -3},
                    .color = {0.2, 1, 0},
                    .outline = {1.5, {0, 0.16, 0}}});
    } else {
        boton.face().setColor(grey(0, 0.5));
        // A pop may still be running, and stopping it midway would leave the key swollen, say at
        // 1.05, hence the reset.
        app_.manager.cancelTransitions(boton);
        boton.setScale(1);
    }
}

}  // namespace solo
