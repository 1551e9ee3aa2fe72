/*
 * Builds the shop on one group, which owns the Tienda object behind it: three tabs, a scroll view
 * for each, and a top bar with two counts. The views start empty and timers fill them one after
 * another, while another timer compares the counts with the record every second. All these timers
 * hang on abierta_, so closing removes that group first, then runs the callbacks, and only then
 * slides the shop away.
 */
#include "progression/tienda.hpp"

#include <algorithm>

#include "progression/escaparate.hpp"
#include "progression/ofertasyrecompensas.hpp"
#include "progression/retrato.hpp"
#include "ui/paneles.hpp"
#include "ui/pestanas.hpp"

namespace progression::tienda {
namespace {

constexpr double kArriba = 165;
constexpr double kAltoDeBarra = 24;
constexpr ElementoDesbloqueable kTendero{Tipo::Cara, 4};
// Used both to draw the crowd and to ask where its top is, so that ponVentajas measures the crowd
// that is really on the screen.
constexpr double kHundidos = 10;
// In the stall's picture: the foot of the medallion on its counter's front, which the crowd must leave clear.
constexpr double kPieDelMedallon = 366;

// One count of the top bar, which swells when it finds that the record has changed.
struct Contador {
    int Registro::*campo;
    double salto;
    Text cifra;

    void actualiza(App& app) const {
        const std::string cantidad = std::to_string(app.Game.*campo);
        // Without this return the swelling would start again at every check. After a change the
        // figure stays large for 500 ms and shrinks for 500 ms, which fills the second until the
        // next check.
        if (cifra.text() == cantidad) return;
        cifra.setText(cantidad);
        cifra.setScale(salto);
        app.manager.to(cifra, {.scale = 1, .time = 500ms, .delay = 500ms});
    }
};

class Tienda {
public:
    Tienda(App& app, const Group& grupo, Callback onClose, Callback onCloseFirst)
        : app_(app), grupo_(grupo), onClose_(std::move(onClose)), onCloseFirst_(std::move(onCloseFirst)) {
        ui::velo(app_, grupo_, 0.02);
        ui::fondoAzul(app_, grupo_);
        cortina_ = ui::cortina(app_, grupo_, {.imagen = "botones/cortina2.png", .time = 1000ms});
        ponPestanas();
        ponVistas();
        ponBarra();
        ui::mirones(app_, grupo_, 0.5, kHundidos);
    }

private:
    void ponPestanas() {
        ui::Pestanas(app_, grupo_,
                     {.rotulos = {{{"CARITAS"}, {"PATIBULERAS"}, {"VENTAJAS"}}},
                      .arriba = kArriba,
                      .alElegir = [this](int pestana) { muestra(pestana); },
                      .alCerrar = [this] { cierra(); }});
    }

    void ponVistas() {
        const auto vista = [this](double recorte, bool rueda) {
            return grupo_.scrollView({.topLeft = {0, kArriba},
                                      .size = {app_.W, app_.H - kArriba - recorte},
                                      .vertical = rueda,
                                      .bounce = rueda});
        };
        const ScrollView caras = vista(40, true);
        const ScrollView patibuleras = vista(0, false);
        const ScrollView ventajas = vista(0, false);
        // The same order as the tab labels, since muestra takes the tab's number as the index
        // here.
        vistas_ = {caras, patibuleras, ventajas};
        muestra(0);

        // The faces are filled first because their tab is the one that opens. The lambdas copy the
        // view handles, as the locals are gone by the time they run.
        app_.manager.after(200ms, abierta_,
                           [this, caras] { ponEscaparate(app_, caras.content(), Tipo::Cara); });
        app_.manager.after(1100ms, abierta_, [this, patibuleras] {
            ponEscaparate(app_, patibuleras.content(), Tipo::Patibulera);
        });
        app_.manager.after(1200ms, abierta_, [this, ventajas] { ponVentajas(ventajas.content()); });
    }

    // Where the crowd would hide the counter's medallion, the stall is smaller; its foot may go behind it.
    void ponVentajas(const Group& vista) {
        // The view begins at kArriba, so the medallion's foot lies at kArriba + 366 * scale. If
        // the crowd's top is at 439.5, the scale is 274.5 / 366 = 0.75; a result above 1 is cut to
        // 1.
        const double cabe = (ui::cimaDeMirones(app_, kHundidos) - kArriba) / kPieDelMedallon;
        const Group puesto = vista.group({app_.centro.x, 0});
        puesto.setScale(std::min(1.0, cabe));
        puesto.image({.file = "puesto.png", .anchor = kTop});
        ponRetrato(puesto, kTendero, {.at = {0, 168}, .alto = 103});

        // Turns a screen x into one relative to the stall, whose origin is the screen's centre:
        // with the centre at 160, 110 becomes -50. The stall's own scale then applies to it.
        const auto pon = [&](const Group& widget, double x) {
            puesto.insert(widget);
            widget.setX(x - app_.centro.x);
        };
        pon(ofertasyrecompensas::newBombillo(app_, 120), 110);
        pon(ofertasyrecompensas::newLetra(app_, 120), -100);
    }

    // The figure starts as the record stands, so that the first check does not swell it for
    // nothing.
    Text ponPortador(double x, platform::ImageDesc icono, int cantidad, double letra) {
        const Group portador = grupo_.group({x, kAltoDeBarra});
        portador.image({.file = "botones/portador1.png", .size = {58.5, 29}});
        icono.at = {-22, -1};
        portador.image(icono);
        return portador.text({.text = std::to_string(cantidad),
                              .font = fuente,
                              .size = letra,
                              .at = {5, 0},
                              .color = grey(0.2),
                              .maxWidth = 32});
    }

    void ponBarra() {
        const Contador pistas{&Registro::pistas, 1.5,
                              ponPortador(45, {.file = "rollopista.png", .size = {23.76, 30}, .rotation = -4},
                                          app_.Game.pistas, 8)};
        const Contador plumas{
            &Registro::pistasletra, 2,
            ponPortador(app_.W - 39, {.file = "plumaletra.png", .size = {29.25, 27.95}, .rotation = -30},
                        app_.Game.pistasletra, 9)};
        app_.manager.every(1000ms, abierta_, [this, pistas, plumas] {
            pistas.actualiza(app_);
            plumas.actualiza(app_);
        });
    }

    void muestra(int pestana) const {
        for (int i = 0; i < ui::kPestanas; ++i) vistas_.at(i).setVisible(i == pestana);
    }

    void cierra() {
        // abierta_ also serves as the open flag: a second tap on the close tab, while the shop
        // slides away, must not run the callbacks again.
        if (!abierta_) return;
        abierta_.remove();

        // The curtain goes up while the rest goes down.
        app_.manager.cancelTransitions(cortina_);
        // Moved out of grupo_ to the stage, or it would be carried down and fade with the rest.
        app_.stage.insert(cortina_);
        app_.plain.to(cortina_, {.y = -160, .alpha = 0, .time = 1000ms, .remove = true});

        if (onCloseFirst_) onCloseFirst_();
        if (onClose_) onClose_();
        app_.manager.cancelTransitions(grupo_);
        app_.plain.to(grupo_, {.y = app_.H, .alpha = 0, .time = 500ms, .remove = true});
    }

    App& app_;
    // Must be declared before abierta_, whose initialiser uses it.
    Group grupo_;
    // Owns the timers, which end when the shop starts to close rather than when it has slid away.
    Group abierta_ = grupo_.group();
    Callback onClose_;
    Callback onCloseFirst_;
    Image cortina_;
    std::array<ScrollView, ui::kPestanas> vistas_;
};

}  // namespace

Group nuevo(App& app, Callback onClose, Callback onCloseFirst) {
    app.MASTER.CONTEOBARBARO = -10;
    abreLoGanado(app.Game);
    const Group grupo = app.stage.group();
    grupo.own<Tienda>(app, grupo, std::move(onClose), std::move(onCloseFirst));
    return grupo;
}

}  // namespace progression::tienda
