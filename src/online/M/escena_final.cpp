/*
 * Plays the scene on a timeline that one constructor sets up: the victim's pieces come forward and
 * a veil goes up, both faces start to grimace at kGrito, the blade drops at kSuelta and termina
 * tidies up at fin. The timers hang on the scene's group, which also owns the Ejecucion that their
 * callbacks point to. The caller hears of the landing through alCaer and of the end through
 * alTerminar.
 */
#include "online/M/escena_final.hpp"

#include "shell/carita.hpp"

namespace online {
namespace {

namespace ejecucion = solo::ejecucion;
using shell::carita::Expresion;

class Ejecucion {
public:
    Ejecucion(App& app, const Group& grupo, EscenaFinal escena)
        : app_(app), grupo_(grupo), escena_(std::move(escena)) {
        app.MASTER.stopFondo();
        senalaALaVictima();
        ejecucion::salpica(app, app.plain, grupo_, {.at = sitioDe(escena_.victima.cara)});
        bloqueo_ = ejecucion::bloquea(app, grupo_);
        app.plain.after(ejecucion::kGrito, grupo_, [this] {
            gestosfx_ = gesticula(escena_.victima, Expresion::Victima);
            gestoDeTestigo_ = gesticula(escena_.testigo, Expresion::Alegria);
        });
        app.plain.after(ejecucion::kSuelta, grupo_, [this] { sueltaNavaja(); });
        app.plain.after(escena_.fin, grupo_, [this] { termina(); });
    }

private:
    // The devices lie in a group of their own, which need not stand exactly where this one does.
    Vec sitioDe(const Node& pieza) const { return grupo_.fromScreen(pieza.toScreen({})); }

    void senalaALaVictima() {
        const PiezasDispositivo& victima = escena_.victima;
        for (const Image& pieza : {victima.navaja, victima.madera, victima.cara, victima.gestos})
            pieza.toFront();
        // Set before ponVelo is given the veil, and holding its own copy of the pieces. Each
        // toBack goes beneath the one before, so the blade ends up deepest.
        escena_.velo.alQuitarse = [victima] {
            for (const Image& pieza : {victima.madera, victima.cara, victima.gestos, victima.navaja})
                pieza.toBack();
        };
        ejecucion::ponVelo(app_, grupo_, escena_.velo);
    }

    Group gesticula(const PiezasDispositivo& piezas, Expresion expresion) {
        // The still gesture must not show beneath the animated one. termina brings the witness's
        // back; the victim's stays hidden.
        piezas.gestos.setVisible(false);
        return shell::carita::nuevo(app_, grupo_, sitioDe(piezas.cara), expresion, {.escala = 0.65});
    }

    void sueltaNavaja() {
        const auto corta = [this] {
            // Counts on kGrito having come before kSuelta: the group removed here is the one made
            // then.
            gestosfx_.remove();
            fisica_ = ejecucion::sueltaCabeza(
                app_, grupo_, {.cara = escena_.victima.cara, .suelo = {ejecucion::ponSuelo(app_, grupo_)}});
            escena_.alCaer();
        };
        // The blade lies outside grupo_, so the guard is what ties the landing to the scene. With
        // the face at y 263.2 and a freno of 50, the blade's top edge stops at 213.2.
        app_.plain.to(escena_.victima.navaja, {.y = escena_.victima.cara.y() - escena_.freno,
                                               .time = ejecucion::kCaida,
                                               .then = grupo_.guard(corta)});
    }

    void termina() {
        bloqueo_.remove();
        fisica_.remove();
        gestoDeTestigo_.remove();
        // The face under it is a dead one's.
        escena_.testigo.gestos.setVisible(true);
        // Comes after the witness's gesture is shown again, because the result screen's handler
        // hides that same image; the other order would leave it in view.
        escena_.alTerminar();
        app_.MASTER.stopFondo();
    }

    App& app_;
    Group grupo_;
    EscenaFinal escena_;
    Node bloqueo_;
    Node fisica_;
    Group gestosfx_;  // the victim's
    Group gestoDeTestigo_;
};

}  // namespace

Group ponEscenaFinal(App& app, const Group& padre, EscenaFinal escena) {
    const Group grupo = padre.group({0, -40});
    encogeEnPantallaBaja(app, grupo, -10);
    // The group owns the object, so the two end together and the caller needs to keep the group
    // alone.
    grupo.own<Ejecucion>(app, grupo, std::move(escena));
    return grupo;
}

}  // namespace online
