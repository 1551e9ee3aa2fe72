#include "ui/destellos.hpp"

namespace ui {

void destellos(const Lienzo& lienzo, const Node& objeto, const Group& grupo) {
    if (!grupo) return;
    platform::Random& azar = lienzo.random;
    const auto deriva = [&] { return azar.oneIn(2) ? -azar.between(10, 40) : azar.between(40, 100); };

    for (int quedan = azar.between(1, 5); quedan > 0; --quedan) {
        const int lado = azar.between(10, 20);
        const Image chispa = grupo.image(
            {.file = "destello.png", .size = {lado, lado}, .at = objeto.position(), .scale = 0.5});
        lienzo.manager.to(chispa, {.x = objeto.x() + deriva(),
                                   .y = objeto.y() + deriva(),
                                   .scale = 1.1,
                                   .alpha = 0,
                                   .rotation = azar.between(1, 359),
                                   .time = Millis(azar.between(300, 2000)),
                                   .remove = true});
    }
    objeto.toFront();
}

}  // namespace ui
