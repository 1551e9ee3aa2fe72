/*
 * Adds a pause button to a screen and, when it is pressed, a panel over that screen. The panel is
 * a group of its own, built anew at each press, so removing it is all that closing takes. Leaving
 * for the menu goes through a question first, and the two switches write straight to the player's
 * record.
 */
#include "leftovers/pausa.hpp"

#include "solo/pausa.hpp"
#include "ui/boton.hpp"
#include "ui/paneles.hpp"

namespace leftovers::pausa {
namespace {

using namespace shell::vocabulario;

// The pressed picture's name comes from the plain one: "menu" gives "menu.png" and "menu0.png", so
// both must exist.
Button ponBoton(App& app, const Group& grupo, const std::string& nombre, Vec at, Callback accion) {
    return ui::boton(app, grupo,
                     {.imagen = nombre + ".png", .pulsado = nombre + "0.png", .at = at, .tacto = ui::kInerte},
                     std::move(accion));
}

void preguntaSiCambiar(App& app, const Callback& alConfirmar) {
    app.MASTER.mensaje({.titulo = "Cambiar Partida",
                        .cuerpo = "Realmente Deseas cambiar la palabra que estás haciendo ahora? perderás la "
                                  "opción de hacer ésta palabra luego...",
                        .etiqueta1 = "Estoy Seguro",
                        .etiqueta2 = "Cancelar",
                        .alPulsar = [alConfirmar](int boton) {
                            // Buttons count from 1, so 1 is `etiqueta1`; any other answer leaves
                            // the round as it is.
                            if (boton == 1) alConfirmar();
                        }});
}

// The pointer to member lets one function serve both settings. The record is looked up at each
// press, not copied when the panel is made, so the switch flips the current value, and the tint
// follows the new one: white for on, dark grey for off.
void ponInterruptor(App& app, const Group& panel, const std::string& nombre, Vec at, bool Registro::*ajuste) {
    const Button boton = panel.button({.image = nombre + ".png", .pressedImage = nombre + "0.png", .at = at});
    const auto conmuta = [&app, boton, ajuste] {
        bool& encendido = app.Game.*ajuste;
        encendido = !encendido;
        boton.face().setColor(encendido ? kWhite : grey(0.3));
    };
    ui::pulsable(app, boton, conmuta, ui::kInerte);
}

void abre(App& app, const Group& pantalla, const Salidas& salidas) {
    // Stops what the manager has under way before the panel is drawn, so anything the panel needs
    // from it must be started after this.
    app.manager.cancelAll();
    const Group panel = pantalla.group();
    ui::velo(app, panel, 0.7);
    panel.image({.file = "cuadro.png", .at = app.centro});
    panel.text({.text = "PAUSA",
                .font = fuente2,
                .size = 42,
                .at = app.centro - Vec{0, 50},
                .color = {1, 0.6, 0},
                .embossed = true,
                .emboss = kRelieveNegro});

    // Places along a row 35 below the centre. The visible buttons stand 58 apart, at -87, -29, 29
    // and 87, which keeps the row centred.
    const auto sitio = [&app](double x) { return app.centro + Vec{x, 35}; };
    ponBoton(app, panel, "menu", sitio(-87),
             [&app, salidas] { solo::preguntaSiTerminar(app, salidas.alMenu); });
    ponBoton(app, panel, "restart", sitio(0), [&app, salidas] {
        preguntaSiCambiar(app, salidas.aOtraPalabra);
    }).setVisible(false);
    // The veil, the texts and the buttons are all children of the panel, so they go with it, this
    // button included.
    ponBoton(app, panel, "play", sitio(-29), [panel] { panel.remove(); });
    ponInterruptor(app, panel, "sonido", sitio(29), &Registro::sonido);
    ponInterruptor(app, panel, "musica", sitio(87), &Registro::musica);
}

}  // namespace

void nuevo(App& app, const Group& pantalla, const Salidas& salidas) {
    // The screen's group and the exits are captured by value, since the button is pressed long
    // after this call has returned.
    ponBoton(app, pantalla, "btnpausa2", {32, 32},
             [&app, pantalla, salidas] { abre(app, pantalla, salidas); });
}

}  // namespace leftovers::pausa
