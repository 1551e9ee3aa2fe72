/*
 * Draws the hub's waiting panels over veils and wires their buttons to the caller's callbacks. The
 * login panel has a group of its own and can slide away by itself. The connection and search
 * panels are drawn straight into the caller's layer, so the caller has to clear that layer to be
 * rid of them.
 */
#include "legacy/segunda/esperas.hpp"

#include "legacy/adornos.hpp"
#include "ui/boton.hpp"
#include "ui/paneles.hpp"

namespace legacy::segunda::esperas {
namespace {

// `dy` is measured from the centre of the screen, so 70 puts the button 70 below it.
void ponCancelar(App& app, const Group& grupo, const char* texto, double dy, Callback alCancelar) {
    ui::boton(app, grupo,
              {.imagen = "botones/botonmarron.png",
               .size = {164, 38},
               .at = app.centro + Vec{0, dy},
               .etiqueta = {.texto = texto, .size = 13, .color = kRojoOscuro}},
              std::move(alCancelar));
}

}  // namespace

// Pressing the login button does not close the panel. After a good login the caller clears it, and
// after a failed one it is still there for another try.
void login(App& app, const Group& padre, Callback alLoguear, std::function<void(const Group&)> alCerrar) {
    const Group panel = padre.group();
    const Image velo = ui::veloTardio(app, panel, 0.7, 1000ms);
    const Image marco = panel.image({.file = "recuadrorojo.png", .size = {280, 280}, .at = app.centro});
    ui::entraRebotando(app, marco);
    panel.text({.text = "Debes estar conectado",
                .font = fuente,
                .size = 18,
                .at = app.centro - Vec{0, 100},
                .color = kRojoOscuro,
                .embossed = true});
    panel.image({.file = "modomultijugador.png", .size = {76.5, 74.25}, .at = app.centro - Vec{0, 38}});
    panel.text({.text = "Para competir en línea con otros jugadores debes iniciar sesión con Facebook",
                .font = fuente,
                .size = 12,
                .at = app.centro + Vec{0, 32},
                .box = {220, 0}});

    ui::boton(app, panel,
              {.imagen = "botones/botonmarron.png",
               .size = {160, 40},
               .at = app.centro + Vec{0, 92},
               .etiqueta = {.texto = "  Inicia Sesion", .size = 14, .color = kRojoOscuro, .at = {12, 0}}},
              std::move(alLoguear))
        .image({.file = "facebooklogo.png", .size = {26, 26}, .at = {-52, 0}});

    ui::botonCerrar(app, panel, marco, [&app, panel, velo, alCerrar = std::move(alCerrar)] {
        // The dark veil goes at once instead of sliding up with the panel, and an almost clear one
        // takes its place.
        velo.remove();
        ui::velo(app, panel, 0.01);
        // The slide starts before `alCerrar` is called, and that callback may move the panel to
        // another parent.
        app.plain.to(panel, {.y = -app.H, .time = 600ms, .remove = true});
        alCerrar(panel);
    });
}

// Nothing here ends the wait: it lasts until the button is pressed or the caller clears the layer.
void conexion(App& app, const Group& padre, Callback alCancelar) {
    ui::velo(app, padre, 0.3);
    ponEstado(app, padre, "...CONECTANDO...", -30);
    ponCancelar(app, padre, "Cancelar Conexion", 35, std::move(alCancelar));
}

Text oponente(App& app, const Group& padre, const std::string& estado, Callback alCancelar) {
    ui::velo(app, padre, 0.2, grey(0.2));
    ponCancelar(app, padre, "CANCELAR", 70, std::move(alCancelar));
    return ponBusqueda(app, padre, estado);
}

}  // namespace legacy::segunda::esperas
