/*
 * Slides a small cloud with its text in from the left while it fades in, then back out the same
 * way. The group is returned so that the caller can raise it above screens made later.
 */
#include "shell/aviso.hpp"

#include "shell/app.hpp"

namespace shell {

Group AvisaNuevoMensaje(const App& app) {
    constexpr double kFuera = -200;
    const Group aviso = app.stage.group({kFuera, 0});
    const Vec sitio{30, app.H - 30};
    aviso.image({.file = "nubecitatxt.png", .size = {93.75, 75.75}, .at = sitio, .rotation = 25});
    aviso.text({.text = "Tienes un\nnuevo mensaje",
                .font = fuente,
                .size = 9,
                .at = sitio + Vec{10, -4},
                .color = {0.1, 0.1, 0.15},
                .embossed = true,
                .rotation = 25});

    aviso.setAlpha(0);
    app.plain.to(aviso, {.x = 0, .alpha = 1, .time = 500ms});
    app.plain.to(aviso, {.x = kFuera, .alpha = 0, .time = 500ms, .delay = 3000ms});
    // The way out starts at 3000 ms and takes 500, so the group is already off to the side and
    // transparent when it is removed.
    app.plain.after(4000ms, [aviso] { aviso.remove(); });
    return aviso;
}

}  // namespace shell
