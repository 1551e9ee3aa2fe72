/*
 * Raises a panel from the foot of the screen with a keypad for a player code. The text on show is
 * the only store of the digits: the keys append to `tecleado_`, the erase button shortens it and
 * the search reads it. A code that can be decoded opens the profile by number and leaves the
 * keypad up; any other makes the error text flash. The keypad is built once the panel has come to
 * rest, in a group that is removed with the popup.
 */
#include "social/buscaamigos.hpp"

#include "social/adornos.hpp"
#include "social/perfil.hpp"
#include "social/textos.hpp"
#include "ui/paneles.hpp"

namespace social::buscaamigos {
namespace {

class Buscador {
public:
    Buscador(App& app, const Group& grupo) : app_(app), grupo_(grupo) {
        ponTitulo();
        ponCampo();
        for (int digito = 0; digito <= 9; ++digito) ponTecla(digito);
        ponBorrar();
        ponBuscar();
    }

private:
    // So far above the screen's foot, and so far right of its middle.
    Vec sitio(double altura, double x = 0) const { return {app_.centro.x + x, app_.H - altura}; }

    void ponTitulo() {
        grupo_.text({.text = "ENCUENTRA AMIGOS POR SU ID",
                     .font = fuente,
                     .size = 15,
                     .at = sitio(211),
                     .maxWidth = 245});
        const Registro& Game = app_.Game;
        // Without an `idusuario` there is no line at all; with one but no `idjugador` yet, the
        // line says that the number is being processed.
        if (!Game.idusuario) return;
        grupo_.text({.text = Game.idjugador ? "TU ID UNICO ES: " + CodigoJugador(*Game.idjugador)
                                            : "...Estamos Procesando tu ID único de jugador...",
                     .font = fuente,
                     .size = 7,
                     .at = sitio(197),
                     .maxWidth = 180});
    }

    void ponCampo() {
        grupo_.image({.file = kBanda, .size = {200, 39.05}, .at = sitio(170), .alpha = 0.4}).toBack();
        grupo_.text({.text = "ID #", .font = fuente, .size = 12, .at = sitio(170, -120)});
        tecleado_ = grupo_.text(
            {.font = fuente, .size = 15, .at = sitio(170, -91), .anchor = kLeft, .maxWidth = 182});
        error_ = grupo_.text({.text = "ID Incorrecto",
                              .font = fuente,
                              .size = 10,
                              .at = sitio(160),
                              .color = {0.75, 0.05, 0.05},
                              .alpha = 0});
    }

    Button ponBoton(ui::Boton aspecto, Sonido sonido, Callback accion) {
        const Group boton = grupo_.group(aspecto.at);
        // The group already stands at `at`. Left in place, the offset would count twice and the
        // button would swell around a point away from its middle.
        aspecto.at = {};
        aspecto.tacto = {.suena = false, .salta = false, .alTocar = [this, boton, sonido] {
                             app_.MASTER.suena(sonido);
                             boton.setScale(1.1);
                             app_.manager.to(boton, {.scale = 1, .time = 200ms, .delay = 100ms});
                         }};
        return ui::boton(app_, boton, aspecto, std::move(accion));
    }

    void ponTecla(int digito) {
        const std::string cifra = std::to_string(digito);
        // Digits 0 to 4 form the upper row and 5 to 9 the lower. For 7, `puesto` is 7 % 5 + 1 = 3,
        // so the key stands at x = 140 plus the margin, 74 above the foot.
        const int puesto = digito % 5 + 1;
        ponBoton({.imagen = "tecla negra.png",
                  .size = {45.5, 44.45},
                  .at = {50 * puesto - 10 + app_.margen.x, app_.H - (digito < 5 ? 124 : 74)},
                  .etiqueta = {cifra, 14, fuente2}},
                 Sonido::Clic, [this, cifra] { tecleado_.setText(tecleado_.text() + cifra); })
            .tappedByKey(cifra);
    }

    void ponBorrar() {
        const Button borrar =
            ponBoton({.imagen = "titulotienda.png", .size = {90.45, 24.6}, .at = sitio(100, 130)},
                     Sonido::Madera, [this] { borra(); });
        // Turns the picture alone, so that its 90.45 by 24.6 stands upright; the word runs
        // downwards by having one letter to a line.
        borrar.face().setRotation(90);
        borrar.tappedByKey("\b");
        borrar.text({.text = "B\nO\nR\nR\nA\nR", .font = fuente2, .size = 9, .at = {0, 4}});
    }

    void ponBuscar() {
        ponBoton({.imagen = "botones/botonmarron.png",
                  .size = {120.5, 31},
                  .at = sitio(26),
                  .etiqueta = {"BUSCAR", 14}},
                 Sonido::Madera, [this] { busca(); });
    }

    void borra() {
        std::string cifras = tecleado_.text();
        // `pop_back` on an empty string is undefined, so erasing with nothing typed must be caught
        // here.
        if (!cifras.empty()) cifras.pop_back();
        tecleado_.setText(cifras);
    }

    void busca() {
        if (const auto numero = numeroDelCodigo(tecleado_.text())) {
            perfil::nuevo(app_, *numero, perfil::Busqueda::PorNumero);
            return;
        }
        // An earlier flash may still be fading and would pull the alpha down during the new one,
        // which holds for 1.5 s and then fades in 2 s.
        app_.manager.cancelTransitions(error_);
        error_.setAlpha(1);
        app_.manager.to(error_, {.alpha = 0, .time = 2000ms, .delay = 1500ms});
    }

    App& app_;
    Group grupo_;
    Text tecleado_;
    Text error_;
};

}  // namespace

Group nuevo(App& app) {
    const Group popup = app.stage.group();
    ui::veloTardio(app, popup);
    const Image cuadro = ponCuadro(popup, {app.centro.x, app.H + 40});
    ui::entraLatiendo(app, cuadro, 100ms);

    // Plain, or a cancel-all in the meantime would leave the veil up with nothing to close it.
    const Vec reposo{app.centro.x, app.H - kCuadro.h / 2};
    // The resting place is half a panel above the foot, H - 114.375, so the lower edges of panel
    // and screen meet. The slide takes 400 ms; header and keys follow at 600 ms, when it has
    // stopped.
    app.plain.to(cuadro, {.y = reposo.y, .alpha = 1, .time = 400ms});
    app.plain.after(600ms, popup, [&app, popup, cuadro, reposo] {
        ponCabecera(app, popup, cuadro, reposo, {18, 19}, /*suena=*/true);
        const Group contenido = popup.group();
        contenido.own<Buscador>(app, contenido);
    });
    return popup;
}

}  // namespace social::buscaamigos
