/*
 * Launches a few short-lived sparkles from one point and leaves each to a transition that moves,
 * swells, fades and finally removes it.
 */
#include "ui/destellos.hpp"

namespace ui {

void destellos(const Lienzo& lienzo, const Node& objeto, const Group& grupo, const Destellos& forma) {
    if (!grupo) return;
    platform::Random& azar = lienzo.random;
    const Vec origen = objeto.position() + forma.origen;

    for (int quedan = azar.between(1, 5); quedan > 0; --quedan) {
        const int lado = azar.within(forma.lado);
        const Image chispa = grupo.image(
            {.file = "destello.png", .size = {lado, lado}, .at = origen, .tint = forma.tinte, .scale = 0.5});
        // Each axis picks its range on its own, so by default a sparkle ends 10 to 40 units left
        // or 40 to 100 right of the origin, and likewise up or down.
        lienzo.manager.to(chispa, {.x = origen.x + azar.within(azar.pick(forma.x)),
                                   .y = origen.y + azar.within(azar.pick(forma.y)),
                                   .scale = 1.1,
                                   .alpha = 0,
                                   .rotation = forma.giran ? azar.between(1, 359) : 0,
                                   .time = Millis(azar.between(300, 2000)),
                                   .remove = true});
    }
    // The new sparkles lie over the object until this brings it forward.
    if (forma.detras) objeto.toFront();
}

}  // namespace ui
