/*
 * Plays a fixed sequence of faces for an expression. `pasosDe` lists the faces with their times,
 * and `nuevo` draws the first at once and sets a timer for each later one, which swaps the file of
 * that same image.
 */
#include "shell/carita.hpp"

#include "ui/imagenes.hpp"

namespace shell::carita {
namespace {

using namespace ui::tipos;

// `desde` counts from the creation of the face, not from the previous step.
struct Paso {
    Millis desde;
    ui::Gesto gesto;
};

std::vector<Paso> pasosDe(Expresion expresion) {
    using enum ui::Gesto;
    switch (expresion) {
        case Expresion::Alegria: return {{0ms, Tranquilo}, {300ms, Encantado}, {900ms, Tranquilo}};
        case Expresion::Duda:
            return {{0ms, Tranquilo}, {400ms, Inquieto}, {1200ms, Preocupado}, {2000ms, Tranquilo}};
        case Expresion::Terror:
            return {{0ms, Triste}, {330ms, Sudando}, {990ms, Panico}, {1650ms, Gritando}, {3410ms, Noqueado}};
        case Expresion::Victima: return {{0ms, Gritando}, {400ms, Noqueado}};
    }
    // Reached only by a value outside the enum; `nuevo` then returns an empty group.
    return {};
}

}  // namespace

Group nuevo(const ui::Lienzo& lienzo, const Group& padre, Vec at, Expresion expresion, Opciones opciones) {
    const Group grupo = padre.group(at);
    std::vector<Paso> pasos = pasosDe(expresion);
    if (pasos.empty()) return grupo;
    // Without its last step, Terror ends on `Gritando` at 1650 ms and never reaches `Noqueado` at
    // 3410.
    if (expresion == Expresion::Terror && opciones.pararAntes) pasos.pop_back();

    const Image rostro = grupo.image({.file = ui::imagenDeGesto(pasos.front().gesto),
                                      .size = ui::kTamanoDeCara,
                                      .scale = opciones.escala,
                                      .grey = opciones.gris});
    for (const Paso& paso : pasos) {
        // The step at zero is the face already drawn above.
        if (paso.desde == 0ms) continue;
        lienzo.manager.after(paso.desde, rostro,
                             [rostro, paso] { rostro.setFile(ui::imagenDeGesto(paso.gesto)); });
    }
    return grupo;
}

}  // namespace shell::carita
