/*
 * Opens the leftover screens with sample arguments, and moves the stage between the main menu and
 * the bare arena. Screens without a backdrop either get a dark veil of their own or stand on the
 * lowered scenery. A screen on the arena goes back through vuelveAlMenu(), while dejaLimpio()
 * resets the whole stage between two samples.
 */
#include "app/muestras.hpp"

#include "common/text.hpp"
#include "leftovers/VS.hpp"
#include "leftovers/baile.hpp"
#include "leftovers/calabozo.hpp"
#include "leftovers/calabozo/justify.hpp"
#include "leftovers/cuadrado.hpp"
#include "leftovers/customfont.hpp"
#include "leftovers/gano.hpp"
#include "leftovers/halo.hpp"
#include "shell/app.hpp"
#include "shell/carita.hpp"
#include "ui/paneles.hpp"

namespace app {
namespace {

using namespace shell::vocabulario;
using namespace leftovers;

constexpr const char* kParrafo =
    "El verdugo afila la cuchilla y el público pide otra palabra. Cada letra que falles la bajará un poco "
    "más. ¿Te atreves a seguir jugando?";

// A dark backdrop for what has none of its own.
Group telon(App& app) {
    const Group grupo = app.stage.group();
    ui::velo(app, grupo, 1, rgb(44, 36, 58));
    return grupo;
}

// Passes itself on as APARECEJUEGO, so a further game opens with the category it is given and the
// same callbacks.
void juegaVS(App& app, int categoria) {
    using namespace shell::carita;
    VS::nuevo(
        app, categoria,
        {.APARECEMENU = [&app] { vuelveAlMenu(app); },
         .APARECEJUEGO = [&app](int otra) { juegaVS(app, otra); },
         .Carita = [&app](const Group& padre, Vec at) { return nuevo(app, padre, at, Expresion::Victima); }});
}

void abreVS(App& app) {
    constexpr int kAnimales = 5;
    // Done here and not in juegaVS(), which may run many times for one descent to the arena.
    bajaALaArena(app);
    juegaVS(app, kAnimales);
}

void abreGano(App& app) {
    const common::EntradaPalabra& entrada = app.palabras.lista(1).at(0);
    gano::nuevo(
        app, [](solo::Eleccion) {}, common::upper(entrada.respuesta), entrada.definicion);
}

void abreCustomfont(App& app) {
    const Group fondo = telon(app);
    // Centres by the lettering's own width: on a stage 320 wide, one of 200 starts at x = 60. `y`
    // counts from the top margin. The lettering is returned so that the call can be nested in that
    // of an effect.
    const auto centra = [&app](const customfont::Letrero& letrero, double y) {
        letrero.grupo.setPosition({(app.W - letrero.W) / 2, app.margen.y + y});
        return letrero;
    };
    centra(customfont::newT(fondo, "Adivina o pierdes", 10), 80);
    customfont::efectico(app, centra(customfont::nuevo(fondo, "Vuzezezuruza", 11, "titulo"), 160), 11);
    customfont::efectico2(app, centra(customfont::nuevo(fondo, "¡Ganaste!", 3), 240));
    centra(customfont::nuevo(fondo, "12:30", 3, "naranja"), 320);

    customfont::Letrero marcador = customfont::nuevo(fondo, "0");
    customfont::efectonumero(app, marcador, "$4,750", 3);
    // Centred after the effect has been given the lettering, so the width used is the one it has
    // by then.
    centra(marcador, 400);
}

void abreCuadrado(App& app) {
    telon(app);
    Cuadrado(app, app.plataforma.console).nuevo("Otra palabra", kParrafo, {"Sí", "No", "Más tarde"});
}

void abreJustify(App& app) {
    // The 120 is half of maxWidth, so the two have to change together.
    calabozo::justifyFull(app, telon(app), {.text = kParrafo, .maxWidth = 240, .fontSize = 16})
        .setPosition(app.centro - Vec{120, 60});
}

}  // namespace

void bajaALaArena(App& app) {
    app.capas.grupomenu.clear();
    // The back key then belongs to the screen, and offers no way out of the game.
    app.MASTER.menudesplegado = false;
    // A top margin of 20 gives -360. dejaLimpio() sets the height back to 0.
    app.capas.grupoescenario.setY(-340 - app.margen.y);
}

// Removes no screen and cancels no timer: a caller with a group of its own takes it away first, as
// salidaDe() does for the second generation.
void vuelveAlMenu(App& app) {
    app.MASTER.patra();
    app.MASTER.APARECEMENU();
}

void dejaLimpio(App& app, const std::vector<Node>& duraderos) {
    app.cierraPantallas(duraderos);
    // After the removal, since a screen that goes may still start its way back to the menu.
    app.manager.cancelAll();
    // Undoes bajaALaArena() by setting the height directly, whichever sample moved it.
    app.capas.grupoescenario.setY(0);
    app.MASTER.APARECEMENU();
}

// The closures hold the app by reference, so it must outlive the list.
std::vector<Modulo> muestrasDeLeftovers(App& app) {
    return {
        {"VS", [&app] { abreVS(app); }},
        {"gano", [&app] { abreGano(app); }},
        {"customfont", [&app] { abreCustomfont(app); }},
        {"cuadrado", [&app] { abreCuadrado(app); }},
        {"calabozo.justify", [&app] { abreJustify(app); }},
        {"baile", [&app] { baile::nuevo(app, telon(app)); }},
        {"halo", [&app] { halo::nuevo(app, telon(app), app.centro); }},
        {"calabozo", [&app] { calabozo::nuevo(app, app.stage); }},
    };
}

}  // namespace app
