/*
 * Links the category screen, the rounds and the choices made at their end. A category leads to
 * `iniciaJuego`, which draws a word, silences the menu and starts a round whose end screen reports
 * to `elige`. From there the player returns to the menu, visits the shop or comes back to
 * `iniciaJuego` through `APARECEJUEGO`. The callbacks hold `this`, so the object must outlive the
 * screens it opens.
 */
#include "solo/solitario.hpp"

#include "shell/minipista.hpp"
#include "solo/menucategorias.hpp"
#include "solo/paquetes.hpp"
#include "solo/reglas.hpp"
#include "solo/ronda.hpp"

namespace solo {
namespace {

// The papyrus, and the jingles and laments that loop after a round.
void acallaFinal(App& app) {
    app.MASTER.stop(Sonido::Papel);
    app.MASTER.stopTodas();
}

}  // namespace

// A run begun at level 9 allows 7 misses and keeps doing so after the player reaches level 10,
// where a new run would allow 6.
Solitario::Solitario(App& app) : app_(app), limiteFallos_(limiteFallos(app.Game.nivel)) {}

void Solitario::menucategorias(const Group& grupo) {
    menucategorias::nuevo(app_, grupo, [this](int categoria) {
        shell::muestraMiniPista(app_);
        iniciaJuego(categoria);
    });
}

void Solitario::iniciaJuego(int categoria) {
    // The word is drawn before anything is stopped, so that without one the menu keeps its music
    // and timers.
    std::optional<common::EntradaPalabra> palabra = sacaPalabra(app_, categoria);
    if (!palabra) {
        app_.MASTER.patra();  // the menu has been built again, and needs its scenery
        return;
    }

    app_.MASTER.CONTEOBARBARO = -10;
    app_.MASTER.stop(Sonido::MusicaMenu);
    app_.MASTER.stopFondo();
    app_.MASTER.stop(Sonido::GenteVociando);
    app_.plain.after(2000ms, [this] { acallaFinal(app_); });
    // Drops what the last round left on `manager`. It must come before the new round, which puts
    // its own timers there; the one just set is on `plain` and survives.
    app_.manager.cancelAll();

    ronda::nuevo(app_, {.categoria = categoria,
                        .palabra = std::move(*palabra),
                        .limiteFallos = limiteFallos_,
                        .alElegir = [this](Eleccion eleccion) { elige(eleccion); }});
}

void Solitario::elige(Eleccion eleccion) {
    switch (eleccion) {
        case Eleccion::Menu:
            app_.capas.grupojuego.clear();
            app_.MASTER.patra();
            app_.MASTER.APARECEMENU();
            acallaFinal(app_);
            break;
        case Eleccion::Tienda: abreTienda(); break;
        case Eleccion::Siguiente:
            // Removes the old round and its end screen, leaving the layer empty as `iniciaJuego`
            // expects.
            app_.capas.grupojuego.clear();
            acallaFinal(app_);
            shell::muestraMiniPista(app_);
            app_.manager.after(200ms, [this] {
                app_.MASTER.suena(Sonido::Transicion);
                APARECEJUEGO();
            });
            break;
    }
}

void Solitario::abreTienda() {
    // Copies the layer handles, since the shop calls this back after `abreTienda` has returned.
    // The layers are only made transparent, so the end screen is still there on return.
    const auto muestraCapas = [capas = app_.capas](double alpha) {
        capas.grupomenu.setAlpha(alpha);
        capas.grupojuego.setAlpha(alpha);
    };
    muestraCapas(0);
    app_.MASTER.patra(Patra::ArribaTienda);
    app_.pantallas.tienda([muestraCapas] { muestraCapas(1); });
}

}  // namespace solo
