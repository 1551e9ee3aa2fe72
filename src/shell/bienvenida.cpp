/*
 * Builds the welcome popup in layers: a veil, the red panel with its title, and a separate group
 * with the tips, the links and the button. `newBienvenida` chooses the positions and the helpers
 * place their items relative to them. The button is what removes the popup and marks the welcome
 * as done in the record.
 */
#include "shell/bienvenida.hpp"

#include "shell/app.hpp"
#include "ui/boton.hpp"
#include "ui/paneles.hpp"

namespace shell {
namespace {

constexpr double kLado = 305.9;

// The text itself is the button: a press opens `webUrl` followed by `pagina`, and a touch makes it
// pop. `pagina` is captured by value because the press comes long after this call has ended.
void ponEnlace(App& app, const Group& grupo, const char* texto, double y, const std::string& pagina) {
    const Text enlace = grupo.text(
        {.text = texto, .font = fuente, .size = 10, .at = {0, y}, .color = {0.3, 0, 0.8}, .embossed = true});
    ui::pulsable(
        app, enlace,
        [&app, pagina] { app.plataforma.system.openUrl(app.plataforma.settings.webUrl + pagina); },
        {.suena = false, .salta = false, .alTocar = [&app, enlace] { ui::pop(app, enlace, 1.1, 500ms); }});
}

void ponPanel(const App& app, const Group& popup, Vec sitio) {
    // Measured from the panel's centre, 20 below its top edge: 20 - 305.9 / 2 = -132.95.
    constexpr Vec kTitulo{0, 20 - kLado / 2};
    const Group panel = popup.group(sitio);
    panel.image({.file = "recuadrorojo.png", .size = {kLado, kLado}});
    panel.image({.file = "cartela.png", .size = {190, 38}, .at = kTitulo - Vec{0, 1}});
    ui::entraRebotando(app, panel);
    // The title belongs to the popup and not to the panel, so the panel's bounce does not move it;
    // its place therefore has to add `sitio`.
    popup.text({.text = "Bienvenid@",
                .font = fuente,
                .size = 24,
                .at = sitio + kTitulo,
                .color = kRojoOscuro,
                .embossed = true});
}

void ponTextos(App& app, const Group& grupo) {
    grupo.image({.file = "consejo.png", .at = {0, -54}, .anchor = kTop});
    grupo.text({.text = "Algunos Tips e Informaciones\n----- --  --  ------",
                .font = fuente,
                .size = 12,
                .color = {1, 0.7, 0},
                .box = {260, 100}});
    grupo.text({.text = "En el Teclado del juego la 'N', también es 'Ñ', tenlo muy pendiente...",
                .font = fuente,
                .size = 10,
                .at = {0, 40},
                .box = {260, 100}});
    ponEnlace(app, grupo, "Ver Términos de Uso", 100, "/vuzezezuruza/terminosdeuso.html");
    ponEnlace(app, grupo, "Ver Política de Privacidad", 120, "/vuzezezuruza/politica.html");
    grupo.text({.text = "Si continuas aceptas los Términos de Uso y confirmas que revisaste las Políticas de "
                        "Privacidad.",
                .font = fuente,
                .size = 8,
                .at = {0, 190},
                .color = grey(0.3),
                .box = {220, 100}});
}

}  // namespace

void newBienvenida(App& app) {
    const Group popup = app.stage.group();
    ui::veloTardio(app, popup, 0.7, 1000ms);

    // With H at 480 the panel sits at 288 and the contents at the screen's centre, 240, since 288
    // - 57 is only 231. With H at 600 the panel's 360 less 57 gives 303, which wins over 300.
    const Vec sitio{app.centro.x, 0.6 * app.H};
    ponPanel(app, popup, sitio);

    // Measured from the screen's centre, but never so far above the panel's that it meets the title.
    const Group contenido = popup.group({app.centro.x, std::max(app.centro.y, sitio.y - 57)});
    ponTextos(app, contenido);
    // The press changes the flag in memory only; it reaches the disk with the next save of the
    // record.
    ui::boton(app, contenido,
              {.imagen = "btnamarillo.png",
               .size = {119, 27.3},
               .at = {0, 180},
               .etiqueta = {"Empezar a Jugar!", 12, fuente2}},
              [&app, popup] {
                  popup.remove();
                  app.Game.bienvenida = true;
              });
}

}  // namespace shell
