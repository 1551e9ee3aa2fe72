// A dark message box with a title, a justified text and one to three buttons.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/lienzo.hpp"

namespace leftovers {

using namespace ui::tipos;

// All its boxes share one group, which keeps the place on the stage where it was made.
class Cuadrado {
public:
    // Gets the button's place among the labels, from 1, once every open box has gone.
    using AlElegir = std::function<void(int boton)>;

    Cuadrado(const ui::Lienzo& lienzo, const platform::Console& consola);

    // Throws std::invalid_argument unless there are one to three labels.
    void nuevo(const std::string& titulo, const std::string& texto, const std::vector<std::string>& etiquetas,
               const AlElegir& alElegir = {}) const;

private:
    void ponMarco() const;
    void ponTexto(const std::string& texto) const;
    void ponBoton(const std::string& etiqueta, double x, Callback accion) const;

    const ui::Lienzo& lienzo_;
    const platform::Console& consola_;
    Group grupo_;
};

}  // namespace leftovers
