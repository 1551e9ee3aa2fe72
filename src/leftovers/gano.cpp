/*
 * Puts up the win overlay in stages. The veil, the papyrus and the buttons are made at once, the
 * last two transparent; the progress is then recorded, and a timer reveals the papyrus and writes
 * the texts from the record as it stands by then. A later timer brings the buttons in one after
 * another. These timers run on the manager, and pressing a button cancels everything there before
 * the caller hears the choice.
 */
#include "leftovers/gano.hpp"

#include <algorithm>

#include "shell/niveles.hpp"
#include "solo/definicion.hpp"
#include "solo/paquetes.hpp"
#include "ui/boton.hpp"
#include "ui/numeros.hpp"
#include "ui/paneles.hpp"

namespace leftovers::gano {
namespace {

using namespace shell::vocabulario;
using solo::Eleccion;

constexpr double kFilaDeBotones = 147;  // below the centre
constexpr Size kCajaDeDefinicion{230, 176};
constexpr Millis kTextos = 200ms;
constexpr Millis kBotones = 2000ms;

struct Salida {
    Eleccion eleccion;
    const char* imagen;
    const char* pulsado;
    double x;
    Millis crece;
    Millis encoge;
};

// Delays counted from the moment the buttons' timer fires. Growing takes 200 ms and shrinking 100,
// so each `encoge` must be at least `crece` + 200 or the two tweens would overlap. Play grows at 0
// ms, the shop at 100 and the menu at 300.
constexpr std::array<Salida, 3> kSalidas{{{Eleccion::Menu, "menu.png", "menu0.png", -70, 300ms, 600ms},
                                          {Eleccion::Tienda, "tienda.png", "tienda0.png", 0, 100ms, 400ms},
                                          {Eleccion::Siguiente, "play.png", "play0.png", 70, 0ms, 200ms}}};

// The definition stands where its length puts it. The title and the word would then run into the roller and
// into each other above the longest ones, so they come no higher than over one of 300 bytes, and the longest
// definitions start just under the word instead.
void ponPalabra(const Group& textos, const std::string& palabra, const std::string& definicion) {
    // The raw shift places the definition, and the one held at 10 or more places the title and the
    // word. At the floor of 10 they stand at 85 and 105.
    const double bajada = solo::bajadaDeTexto(definicion);
    const double bajadaDelTitulo = std::max(10.0, bajada);
    textos.text({.text = "Palabra Completada",
                 .font = fuente2,
                 .size = 17,
                 .at = {0, 75 + bajadaDelTitulo},
                 .color = grey(0.4)});
    const Text escrita = textos.text({.text = '"' + palabra + '"',
                                      .font = fuente,
                                      .size = 18,
                                      .at = {0, 90 + 1.5 * bajadaDelTitulo},
                                      .color = {0.9, 0.4, 0},
                                      .maxWidth = kCajaDeDefinicion.w});
    // Turns the box's centre into its top edge: a shift of 10 gives 190 + 22 - 88 = 124. The
    // word's real lower edge is measured because it may wrap to more lines, and the definition
    // starts at least 2 under it.
    const double cima = 190 + 2.2 * bajada - kCajaDeDefinicion.h / 2;
    textos.text({.text = definicion,
                 .font = fuente,
                 .size = 11,
                 .at = {0, std::max(cima, escrita.bounds().bottom + 2)},
                 .anchor = kTop,
                 .color = grey(0.2),
                 .box = kCajaDeDefinicion});
}

void ponProgreso(const Registro& Game, const Group& textos) {
    const int total = solo::progresoTotal(Game).total;
    // 298, which is 20 under a definition box centred on 190. It does not follow the definition's
    // shift, so these lines stay put whatever its length.
    const double y = 190 + kCajaDeDefinicion.h / 2 + 20;
    textos.text(
        {.text = "PALABRAS VISTAS: " + std::to_string(Game.palabrasvistas) + "/" + std::to_string(total),
         .font = fuente,
         .size = 9,
         .at = {0, y},
         .color = kBlack});
    // Two lines high, so the line under it is laid from its lower edge, and both stand a little higher to
    // leave that line clear of the buttons.
    const Text nivel =
        textos.text({.text = "Nivel " + ui::formato(Game.nivel) + "\nXP " + ui::formato(Game.xp),
                     .font = fuente2,
                     .size = 14,
                     .at = {0, y + 32},
                     .embossed = true});
    // The top level is tested first, so xpDelNivel is never asked here for a level beyond it.
    textos.text({.text = Game.nivel == shell::kNivelMaximo
                             ? "Nivel a Tope."
                             : "Sube nivel con XP: " + ui::formato(shell::xpDelNivel(Game.nivel + 1)),
                 .font = fuente,
                 .size = 10,
                 .at = {0, nivel.bounds().bottom + 3},
                 .anchor = kTop,
                 .color = grey(0.4)});
}

void ponBoton(App& app, const Group& grupo, const Salida& salida, const solo::AlElegir& alElegir) {
    const Button boton = ui::boton(app, grupo,
                                   {.imagen = salida.imagen,
                                    .pulsado = salida.pulsado,
                                    .size = {38, 39.5},
                                    .at = app.centro + Vec{salida.x, kFilaDeBotones}},
                                   [&app, grupo, alElegir, eleccion = salida.eleccion] {
                                       // Drops what is still waiting on the manager, such as the
                                       // reveal of the other buttons, before the overlay goes or
                                       // the caller starts something new there.
                                       app.manager.cancelAll();
                                       // The overlay is removed before the callback runs, so the
                                       // next screen starts without it. For the shop it stays in
                                       // place underneath.
                                       if (eleccion != Eleccion::Tienda) grupo.remove();
                                       alElegir(eleccion);
                                   });
    // Transparent until the timer fires, when the first tween raises the alpha along with the
    // scale.
    boton.setAlpha(0);
    app.manager.after(kBotones, boton, [&app, boton, salida] {
        app.plain.to(boton, {.scale = 1.2, .alpha = 1, .time = 200ms, .delay = salida.crece});
        app.plain.to(boton, {.scale = 1, .time = 100ms, .delay = salida.encoge});
    });
}

}  // namespace

Group nuevo(App& app, const solo::AlElegir& alElegir, const std::string& palabra,
            const std::string& definicion) {
    app.MASTER.CONTEOBARBARO = -10;
    const Group grupo = app.stage.group();
    ui::velo(app, grupo, 0.75);
    const Image papiro = solo::desenrollaPapiro(app, grupo);
    papiro.setAlpha(0);
    // With the origin at the screen's centre line and top margin, x = 0 centres a text and the
    // heights in ponPalabra and ponProgreso count down from the margin.
    const Group textos = solo::desenrollaEscrito(app, grupo).group({app.centro.x, app.margen.y});
    for (const Salida& salida : kSalidas) ponBoton(app, grupo, salida, alElegir);

    // Done before the timer below can fire, so ponProgreso shows the level and XP that result from
    // it.
    solo::anotaProgreso(app);

    // The strings are copied because the caller's may be gone after 200 ms.
    app.manager.after(kTextos, grupo, [&app, papiro, textos, palabra, definicion] {
        papiro.setAlpha(1);
        ponPalabra(textos, palabra, definicion);
        ponProgreso(app.Game, textos);
    });
    return grupo;
}

}  // namespace leftovers::gano
