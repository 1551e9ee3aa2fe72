/*
 * Slides a settings panel down over the screen and back up when its cross is released. The group
 * owns an `Ajustes` object, whose constructor lays everything out from the bounds of the red
 * panel. A tap on a preference changes the record at once and repaints the faces, but the server
 * hears of the changes only on closing, in a single update.
 */
#include "social/ajustes.hpp"

#include <utility>

#include "progression/ofertasyrecompensas.hpp"
#include "shell/volumen.hpp"
#include "social/adornos.hpp"
#include "social/apartados.hpp"
#include "ui/paneles.hpp"

namespace social::ajustes {
namespace {

// In the order of the record's `preferencias`.
constexpr std::array kPreferencias{
    "Cuando un amigo se conecte a la sala de juegos.",
    "Al recibir una invitación a jugar.",
    "Si algún jugador te envía una solicitud de amistad.",
    "Cuando un amigo acepte la solicitud de amistad que enviaste.",
};
// Zero means on, so preferences filled with zeros have every notification enabled.
constexpr int kEncendida = 0;
constexpr int kApagada = 1;

// How far the two columns stand from the middle.
constexpr double kColumna = 72;

// Asked for at every use, since a cloud copy may replace the record while the popup is open.
int& preferencia(Registro& Game, std::size_t indice) {
    // A record without preferences gets six entries, all on; the four options shown here use
    // indices 0 to 3.
    if (!Game.preferencias) Game.preferencias = std::vector<int>(6, kEncendida);
    return Game.preferencias->at(indice);
}

// Must live as long as its group, since the callbacks given to the buttons and touches hold
// `this`.
class Ajustes {
public:
    Ajustes(App& app, const Group& grupo, Callback alCerrar)
        : app_(app),
          grupo_(grupo),
          alCerrar_(std::move(alCerrar)),
          velo_(ui::veloTardio(app, grupo, 0.7, 1000ms)) {
        const Bounds borde = ponPanel();
        const double techo = borde.top + 40;
        // Without an `idusuario` the two list buttons are left out, and the rest of the panel
        // stays as it is.
        if (app.Game.idusuario) {
            ponBotonDeLista("Silenciados", {app.centro.x - kColumna, borde.bottom - 25}, abreSilenciados);
            ponBotonDeLista("Usuarios Bloqueados", {app.centro.x + kColumna, borde.bottom - 25},
                            abreBloqueados);
        }
        shell::ponInterruptores(
            app, grupo,
            {.sonido = {app.centro.x - 120, techo + 140}, .musica = {app.centro.x + 120, techo + 140}});
        ponVideos(techo + 20);
        ponPreferencias(techo + 196);
    }

private:
    // Comes before the other pieces because its bounds decide where they go: the constructor
    // measures the list buttons from `bottom` and the rest from `top`.
    Bounds ponPanel() {
        const ui::PanelRojo panel = ui::panelRojo(app_, grupo_, 0.6 * app_.H);
        ui::botonCerrar(app_, grupo_, panel.arriba, [this] { cierra(); });
        grupo_.text({.text = "Ajustes",
                     .font = fuente2,
                     .size = 24,
                     .at = {app_.centro.x, panel.borde.top + 20},
                     .color = kRojoOscuro,
                     .embossed = true});
        grupo_.image({.file = "logo-01.png", .at = {app_.centro.x, panel.borde.top + 86}, .scale = 0.5});
        return panel.borde;
    }

    // `abre` receives the settings' own group, so the list opens as a layer inside it and is
    // removed with it.
    void ponBotonDeLista(const char* texto, Vec at, void (*abre)(App&, const Group&)) {
        ui::boton(app_, grupo_,
                  {.imagen = "botones/botonmarron.png",
                   .size = {120.5, 31},
                   .at = at,
                   .etiqueta = {texto, 9},
                   .tacto = ui::kMudo},
                  [this, abre] { abre(app_, grupo_); });
    }

    void ponVideos(double base) const {
        const auto pon = [this](const Group& oferta, double x) {
            // The offer already has an x of its own, so the shift is added to it and does not
            // replace it.
            grupo_.insert(oferta);
            oferta.setX(oferta.x() + x);
        };
        pon(progression::ofertasyrecompensas::newBombillo(app_, base), 40);
        pon(progression::ofertasyrecompensas::newLetra(app_, base), -40);
    }

    void ponPreferencias(double y) {
        const Group seccion = grupo_.group({app_.centro.x, y});
        const Text titulo = seccion.text({.text = "Preferencias de Notificaciones",
                                          .font = fuente2,
                                          .size = 14,
                                          .at = {-78, 0},
                                          .anchor = kLeft,
                                          .maxWidth = 200,
                                          .embossed = true});
        seccion.image({.file = "btn1.png", .size = {24, 24}, .at = {-94, 3}});
        // The title is anchored by its left edge, so its middle depends on the width of the text;
        // the hint is centred under that measured point.
        seccion.text({.text = "Apaga o enciende las diferentes notificaciones del juego.",
                      .font = fuente,
                      .size = 6,
                      .at = {titulo.bounds().centre().x, 12}});
        // Two by two: indices 0 and 1 stand at x -72 and 72 with y 50, indices 2 and 3 at the same
        // x with y 101.
        for (std::size_t i = 0; i < kPreferencias.size(); ++i) {
            ponPreferencia(seccion.group({i % 2 == 0 ? -kColumna : kColumna, i < 2 ? 50 : 101}), i);
        }
        // Each face is created calm, so this must follow the loop to show which options are off.
        pintaCaras();
    }

    void ponPreferencia(const Group& boton, std::size_t indice) {
        boton.image({.file = "botonintermitente.png", .size = {130.5, 48}, .tint = {0.98, 0.86, 0.45}});
        boton.text({.text = kPreferencias.at(indice),
                    .font = fuente,
                    .size = 7,
                    .at = {-32, 0},
                    .anchor = kLeft,
                    .box = {88, 30},
                    .align = Align::Left,
                    .middle = true});
        caras_.at(indice) =
            boton.image({.file = ui::imagenDeGesto(Gesto::Tranquilo), .size = {36, 36}, .at = {-48, 0}});
        boton.onTouch([this, boton, indice](const Touch& toque) {
            tocaPreferencia(boton, indice, toque.phase);
            return true;
        });
    }

    // Unlike a button, it flips wherever the finger is lifted.
    void tocaPreferencia(const Group& boton, std::size_t indice, TouchPhase fase) {
        if (fase == TouchPhase::Began) {
            app_.MASTER.suena(Sonido::Madera);
            boton.setScale(1.05);
            // With the focus, the lift reaches this option even when the finger has slid off it.
            boton.takeFocus();
            pulsada_ = indice;
        } else if (fase != TouchPhase::Moved && pulsada_ == indice) {
            boton.setScale(1);
            boton.releaseFocus();
            pulsada_.reset();
            // A touch that finishes in another way restores the looks without flipping the value.
            if (fase == TouchPhase::Ended) cambia(indice);
        }
    }

    void cambia(std::size_t indice) {
        int& valor = preferencia(app_.Game, indice);
        valor = valor == kEncendida ? kApagada : kEncendida;
        // Stays set even if a second flip brings the old value back, and `cierra` then sends the
        // preferences all the same.
        cambiadas_ = true;
        pintaCaras();
    }

    void pintaCaras() const {
        for (std::size_t i = 0; i < caras_.size(); ++i) {
            const bool encendida = preferencia(app_.Game, i) == kEncendida;
            caras_[i].setFile(ui::imagenDeGesto(encendida ? Gesto::Tranquilo : Gesto::Triste));
        }
    }

    void cierra() {
        // The cross is still on screen during the 300 ms slide, and another release in that time
        // must not send the update or call `alCerrar_` again.
        if (std::exchange(cerrado_, true)) return;
        if (cambiadas_) app_.servermanager.updatePreferencias();
        // The veil comes in late, so when the popup is closed early its fade may still be pending
        // and would darken the screen during the slide.
        app_.manager.cancelTransitions(velo_);
        velo_.setAlpha(0.01);
        app_.plain.to(grupo_, {.y = -app_.H, .alpha = 0, .time = 300ms, .remove = true});
        if (alCerrar_) alCerrar_();
    }

    App& app_;
    Group grupo_;
    Callback alCerrar_;
    Image velo_;
    std::array<Image, kPreferencias.size()> caras_;
    std::optional<std::size_t> pulsada_;
    bool cambiadas_ = false;
    bool cerrado_ = false;
};

}  // namespace

Group nuevo(App& app, Callback alCerrar) {
    const Group grupo = app.stage.group({0, -app.H});
    app.plain.to(grupo, {.y = 0, .time = 500ms});
    grupo.own<Ajustes>(app, grupo, std::move(alCerrar));
    return grupo;
}

}  // namespace social::ajustes
