/*
 * Builds the shared parts of the social popups inside the group that the caller hands over, so
 * that they go when it is removed. The header is placed from the spot where the panel will rest,
 * not from where the panel is at the moment. The parchment is a layer of its own, so it can be
 * removed while the popup beneath stays.
 */
#include "social/adornos.hpp"

#include "ui/paneles.hpp"

namespace social {

Image ponCuadro(const Group& popup, Vec at) {
    return popup.image({.file = "cuadradoperfil0.png", .size = kCuadro, .at = at, .alpha = 0.1});
}

void ponCabecera(App& app, const Group& popup, const Image& cuadro, Vec centro, Size cruz, bool suena) {
    const double techo = centro.y - kCuadro.h / 2;
    popup.image({.file = kBanda, .size = {kCuadro.w - 16, 32}, .at = {centro.x, techo + 23}, .alpha = 0.4});

    const Image cierre = popup.image(
        {.file = "botones/09.png", .size = cruz, .at = {centro.x + kCuadro.w / 2 - 14, techo + 14}});
    cierre.onPress({.began =
                        [&app, cierre, suena] {
                            cierre.setScale(1.1);
                            if (suena) app.MASTER.suena(Sonido::Madera);
                        },
                    .released =
                        [&app, cierre, cuadro, popup] {
                            cierre.setScale(1);
                            ui::entraLatiendo(app, cuadro);
                            // The half second leaves time to see the panel's beat before the popup
                            // goes.
                            app.manager.after(500ms, [popup] { popup.remove(); });
                        },
                    .cancelled = [cierre] { cierre.setScale(1); },
                    .cancelOnDrag = true});
}

Group abrePergamino(App& app, const Group& popup) {
    const Group capa = popup.group(app.centro);
    // The layer's origin is already the screen's centre, so the veil must sit at 0, 0.
    ui::velo(app, capa, 0.01).setPosition({0, 0});
    ui::entraRebotando(app, capa.image({.file = "papiro.png", .size = kPapiro}));
    return capa;
}

void ponRemitente(App& app, const Group& grupo, const std::string& id, Vec at) {
    grupo.image({.file = "botones/25.png", .size = {36, 38}, .at = at});
    app.MASTER.fotos.pon(grupo, {.id = id, .lado = 30, .at = at - Vec{0, 1}});
}

}  // namespace social
