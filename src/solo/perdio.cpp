/*
 * Builds the screen that closes a round and books the XP it shows. `perdio::nuevo` lays a veil,
 * the unrolling papyrus and a writing group that unrolls in step with it, then hands that group to
 * the helpers that place the title, definition, bars and gain. MASTER.SCORE and MASTER.estatus
 * must be set before the call, since both are read while the screen is built. A timer then adds
 * the points to Game.xp and calls `anotaProgreso`, while the buttons report the player's choice
 * through `alElegir`.
 */
#include "solo/perdio.hpp"

#include "progression/unlocks.hpp"
#include "solo/barras.hpp"
#include "solo/paquetes.hpp"
#include "ui/boton.hpp"
#include "ui/paneles.hpp"

namespace solo {
namespace {

constexpr Size kPapiro{304, 370.5};
constexpr double kEnrollado = 340;  // how much of its height is rolled up at first
constexpr Millis kEsperaDePapiro = 300ms;
constexpr Millis kDespliegue = 750ms;

}  // namespace

Image desenrollaPapiro(App& app, const Group& grupo) {
    const Image papiro = grupo.image({.file = "papiro.png", .size = kPapiro, .at = app.centro});
    // Only the bottom corners are lifted, so the top edge stays put: 370.5 - 340 leaves a strip of
    // 30.5 in view, which grows downwards as the corners return to zero.
    papiro.setCorners({.bottomLeft = {0, -kEnrollado}, .bottomRight = {0, -kEnrollado}});
    app.manager.to(papiro, {.corners = Corners{}, .time = kDespliegue, .delay = kEsperaDePapiro});
    return papiro;
}

Group desenrollaEscrito(App& app, const Group& grupo) {
    // The outer group has its origin on the papyrus's top edge, so its vertical scale grows
    // downwards from there, starting at 1 - 340 / 370.5, about 0.08, to match the strip in view.
    // The inner group undoes the offset, so that children can be placed in screen coordinates.
    const Vec cima{0, app.centro.y - kPapiro.h / 2};
    const Group hoja = grupo.group(cima);
    hoja.setScale({1, 1 - kEnrollado / kPapiro.h});
    hoja.setAlpha(0.01);
    app.manager.to(hoja, {.yScale = 1, .time = kDespliegue, .delay = kEsperaDePapiro});
    app.manager.to(hoja, {.alpha = 1, .time = kDespliegue / 3, .delay = kEsperaDePapiro});
    return hoja.group(cima * -1);
}

void anotaProgreso(App& app, std::optional<std::int64_t> otroxp) {
    // Game.xp must already include the gain, because the unlocks and the leaderboard both take the
    // total. This step precedes the login check so that unregistered players get it too.
    progression::unlocks::nuevo(app, app.Game.xp, app.Game.nivel);
    if (!app.Game.idusuario) {
        app.log("no se ha registrado aun");
        return;
    }
    app.servermanager.updateLeaderboard(app.Game.xp);
    app.servermanager.update(app.servermanager.parametrosLogin(otroxp));
}

namespace perdio {
namespace {

void ponTitulo(App& app, const Group& grupo, const std::string& respuesta) {
    const Vec titulo = app.centro - Vec{0, 155};
    grupo.text(
        {.text = app.MASTER.estatus == shell::Estatus::Gano ? "Completaste la Palabra" : "Tu Palabra Era:",
         .font = fuente2,
         .size = 17,
         .at = titulo,
         .color = grey(0.5)});
    grupo.text({.text = '"' + respuesta + '"',
                .font = fuente,
                .size = 18,
                .at = titulo + Vec{0, 24},
                .color = {1, 0.35, 0},
                .maxWidth = 245});
}

void ponDefinicion(App& app, const Group& grupo, const std::string& definicion) {
    const Group contenido =
        grupo.scrollView({.topLeft = {44 + app.margen.x, app.centro.y - 109}, .size = {228, 140}}).content();
    contenido.text({.text = definicion,
                    .font = fuente,
                    .size = 11,
                    .at = {8, 4},
                    .anchor = kTopLeft,
                    .color = grey(0.2),
                    .box = {210, 134}});
    // The text starts 100 lower and slides up to its resting place in the view.
    contenido.setY(100);
    app.plain.to(contenido, {.y = 0, .time = 2000ms});
}

void ponGanancia(App& app, const Group& grupo, Vec at, std::int64_t puntos) {
    // A doubled gain is spelt out: 1800 points read "+900 X2 = 1800", while 900 points under
    // another multiplier read just "+900".
    const std::string mitad = app.Game.multiplicadorxp == 2 ? std::to_string(puntos / 2) + " X2 = " : "";
    const Text rotulo = grupo.text({.text = "+" + mitad + std::to_string(puntos),
                                    .font = fuente,
                                    .size = 26,
                                    .at = at,
                                    .color = {1, 0.3, 0},
                                    .embossed = true,
                                    .emboss = {.highlight = kRojoOscuro},
                                    .outline = {3.5, {1, 0.98, 0.9}},
                                    .alpha = 0});
    rotulo.setScale(0.5);
    app.manager.to(rotulo, {.scale = 1, .alpha = 1, .time = 500ms});
    // The growth is over at 0.5 s; from 2 s the label rises to the screen's centre as it fades,
    // and it is removed at 3 s.
    app.manager.to(rotulo, {.y = app.centro.y, .alpha = 0, .time = 1000ms, .delay = 2000ms, .remove = true});
}

void ponBotones(App& app, const Group& grupo, int categoria, const AlElegir& alElegir) {
    // The press handler outlives this call, so it holds its own copies of `alElegir` and the group
    // handle.
    const auto boton = [&](const char* imagen, double x, Eleccion eleccion) {
        ui::boton(app, grupo, {.imagen = imagen, .size = {36, 38}, .at = Vec{x, 400} + app.margen},
                  [&app, grupo, categoria, alElegir, eleccion] {
                      // With no words left in the category the press ends here: the choice is not
                      // reported and the screen stays up.
                      if (eleccion == Eleccion::Siguiente && !quedanPalabras(app, categoria)) return;
                      alElegir(eleccion);
                      // The shop opens over this screen, which must still be there when the player
                      // comes back.
                      if (eleccion != Eleccion::Tienda) grupo.remove();
                  });
    };
    boton("botones/14.png", 90, Eleccion::Menu);
    boton("botones/12.png", 160, Eleccion::Tienda);
    boton("botones/17.png", 230, Eleccion::Siguiente);
}

}  // namespace

Group nuevo(App& app, int categoria, const AlElegir& alElegir, const std::string& respuesta,
            const std::string& definicion) {
    app.MASTER.CONTEOBARBARO = -10;
    const std::int64_t puntos = app.MASTER.SCORE;
    const Vec vistas = app.centro + Vec{0, 55};
    const Vec experiencia = vistas + Vec{0, 50};

    const Group grupo = app.stage.group();
    ui::velo(app, grupo, 0.75);
    desenrollaPapiro(app, grupo);
    const Group escrito = desenrollaEscrito(app, grupo);
    escrito.image({.file = "textodefinicion.png", .at = app.centro - Vec{0, 40}});
    ponTitulo(app, escrito, respuesta);
    ponDefinicion(app, escrito, definicion);
    ponBarraDePalabras(app, escrito.group(vistas));
    // The bar is given the points separately because Game.xp does not include them until the timer
    // below fires.
    ponBarraDeXp(app, escrito.group(experiencia), puntos);
    ponGanancia(app, escrito, experiencia, puntos);
    // The buttons go on the outer group, so they are not squashed while the writing unrolls.
    ponBotones(app, grupo, categoria, alElegir);

    app.plain.after(300ms, [&app, puntos] {
        app.Game.xp += puntos;
        anotaProgreso(app, puntos);
    });
    return grupo;
}

}  // namespace perdio
}  // namespace solo
