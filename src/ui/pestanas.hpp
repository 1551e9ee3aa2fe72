// The full-screen panel with three tabs and a close tab, and the backdrop and curtain that go with it.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "ui/lienzo.hpp"

namespace ui {

inline constexpr int kPestanas = 3;

struct RotuloDePestana {
    std::string texto;
    double size = 10;
    double dy = 0;  // from the middle of the tab's face
    Align align = Align::Centre;
};

struct PanelConPestanas {
    std::array<RotuloDePestana, kPestanas> rotulos;
    Color papel{0.929, 0.945, 0.925};
    double arriba = 165;  // the panel's top edge; it reaches down to the screen's foot
    // Gets the released tab, counted from 0, which by then shows as open.
    std::function<void(int pestana)> alElegir;
    Callback alCerrar;
};

// A handle, as weak and as cheap to copy as the nodes in it. The first tab starts open.
class Pestanas {
public:
    Pestanas() = default;
    Pestanas(const Lienzo& lienzo, const Group& grupo, const PanelConPestanas& aspecto);

    // Only the look: `alElegir` is not called.
    void abre(int pestana) const;
    // Centred on the tab's face, for whatever else it carries.
    const Group& cara(int pestana) const { return pestanas_.at(pestana).cara; }
    const Text& rotulo(int pestana) const { return pestanas_.at(pestana).rotulo; }

private:
    struct Pestana {
        Group cara;
        Image imagen;
        Text rotulo;
    };

    std::array<Pestana, kPestanas> pestanas_;
    Image lineaIzquierda_;
    Image lineaDerecha_;
};

// The blue ground behind the panel, which comes up from a faint wash.
Image fondoAzul(const Lienzo& lienzo, const Group& grupo, Millis time = 1500ms, Millis delay = 500ms);

struct Cortina {
    std::string imagen = "botones/cortina3.png";
    double y = 37.5;
    Millis time{500};
    Callback alCaer;
};

// Falls from above the screen to hang across its top.
Image cortina(const Lienzo& lienzo, const Group& grupo, const Cortina& aspecto = {});

}  // namespace ui
