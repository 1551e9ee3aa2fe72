// Buttons as the game has them: a click and a pop under the finger, the action when it lifts.
#pragma once

#include <optional>
#include <string>

#include "ui/lienzo.hpp"

namespace ui {

// How something answers the start of a touch.
struct Tacto {
    bool suena = true;
    bool salta = true;
    bool crece = false;   // in place of the pop, stays larger for as long as it is held
    bool quieto = false;  // a finger that slides gives up the press, even outside a scroll view
    Node saltarin;        // what pops or grows, when it is not the touched object itself
    Callback alTocar;
};

inline const Tacto kMudo{.suena = false};
inline const Tacto kInerte{.suena = false, .salta = false};

// Swells to `escala` times its size at once and shrinks back.
void pop(const Lienzo& lienzo, const Node& objeto, double escala = 1.1, Millis time = 300ms);

// Makes any object a button. Inside a scroll view a drag scrolls instead.
void pulsable(const Lienzo& lienzo, const Node& objeto, Callback accion, Tacto tacto = {});

struct Etiqueta {
    std::string texto;
    double size = 12;
    const char* font = fuente;
    Color color = kInk;
    std::optional<Color> pulsada;
    Vec at;  // from the button's centre
    bool embossed = true;
};

struct Boton {
    std::string imagen;
    std::string pulsado;  // empty: the same picture
    Size size;
    Vec at;
    Etiqueta etiqueta;
    Tacto tacto;
};

Button boton(const Lienzo& lienzo, const Group& grupo, const Boton& aspecto, Callback accion);

// The cross that closes a panel, 14 units in from the panel's top-right corner.
Button botonCerrar(const Lienzo& lienzo, const Group& grupo, const Node& panel, Callback accion,
                   Tacto tacto = {});

}  // namespace ui
