/*
 * Builds a caption with a sign-in button under it, whose tap starts a login with an empty
 * listener, so the outcome is reported to nobody here.
 */
#include "social/botonfacebook.hpp"

#include "ui/boton.hpp"

namespace social::botonfacebook {

using namespace shell::vocabulario;

Group nuevo(App& app, Facebook& facebook, const std::string& texto) {
    const Group grupo = app.stage.group(app.centro);
    grupo.image({.file = "cuadradoperfil0.png", .size = {250, 124}, .at = {0, -16}});
    // Anchored by its foot, so that a longer caption grows upwards, away from the button.
    grupo.text({.text = texto,
                .font = fuente,
                .size = 12,
                .at = {0, -26},
                .anchor = kBottom,
                .box = {210, 0},
                .embossed = true});
    // The callback holds `facebook` by reference, so that object must outlive the group.
    ui::boton(app, grupo,
              {.imagen = "botones/botonmarron.png",
               .size = {140, 36},
               .at = {20, 0},
               .etiqueta = {.texto = "Inicia Sesión", .size = 14, .color = kRojoOscuro}},
              [&facebook] { facebook.loguea({}); });
    grupo.image({.file = "facebooklogo.png", .size = {34, 34}, .at = {-73, 0}});
    return grupo;
}

}  // namespace social::botonfacebook
