/*
 * Compares the experience with the level after a round, raises the level by one if it suffices,
 * and shows a popup. A level that brings an item celebrates it inside the step's own group; other
 * levels get a popup on the stage half a second later. Both popups end through despide, which
 * strips their full-screen layers and shrinks the rest.
 */
#include "progression/unlocks.hpp"

#include "progression/retrato.hpp"
#include "shell/niveles.hpp"
#include "ui/paneles.hpp"
#include "ui/resplandor.hpp"

namespace progression::unlocks {
namespace {

constexpr Color kMorado{0.8, 0, 0.8};

// Glow, confetti, picture and ribbons are all placed from this point, so they keep together when
// the screen's ratios change.
Vec foco(const App& app) {
    return {160 * app.ratiox, 220 * app.ratioy};
}

void ponFiesta(App& app, const Group& popup) {
    ui::resplandor(app, popup, {.at = foco(app)});
    ui::confeti(app, popup, {.bolas = foco(app), .chispas = foco(app)});
}

struct Cinta {
    const char* imagen;
    Vec at;
    const char* texto;
    double letra;
    double anchoDelTexto;
};

void ponCinta(const Group& popup, const Cinta& cinta) {
    popup.image({.file = cinta.imagen, .at = cinta.at, .tint = kMorado});
    // Written twice, the dark copy first and the yellow one 2 units higher, so that the dark one
    // shows beneath as a shadow.
    const auto escribe = [&](double dy, Color color) {
        popup.text({.text = cinta.texto,
                    .font = fuente2,
                    .size = cinta.letra,
                    .at = cinta.at + Vec{0, dy},
                    .color = color,
                    .maxWidth = cinta.anchoDelTexto});
    };
    escribe(-1, {0.3, 0, 0.3});
    escribe(-3, {1, 1, 0});
}

// On plain time: these popups block every touch, so a round that starts under one must not cancel its end.
void despide(App& app, const Group& popup, Millis espera, std::vector<Node> capas) {
    app.plain.after(espera, popup, [&app, popup, capas = std::move(capas)] {
        // The full-screen layers go at once, because if they shrank with the popup their edges
        // would come into view.
        for (const Node& capa : capas) capa.remove();
        // The contents are placed in screen coordinates, so the origin has to move to the centre
        // as the scale drops: with the centre at 160, what spanned 0 to 320 ends between 160 and
        // 192.
        app.plain.to(
            popup,
            {.x = app.centro.x, .y = app.centro.y, .scale = 0.1, .alpha = 0, .time = 200ms, .remove = true});
    });
}

void celebraElemento(App& app, const Group& paso, const ElementoDesbloqueable& elemento) {
    const Group popup = paso.group();
    const Image velo = ui::velo(app, popup, 0.8);
    ponFiesta(app, popup);
    // A device's chains end behind the large ribbon, so that it hangs from it.
    ponRetrato(popup, elemento, {.at = foco(app), .alto = elemento.tipo == Tipo::Cara ? 130.0 : 205.0});
    ponCinta(popup, {"ribbon.png", foco(app) - Vec{0, 115}, "Elemento Desbloqueado", 14, 190});
    ponCinta(popup, {"miniribbon.png", foco(app) + Vec{0, 128}, "Puedes activarlo en la tienda", 8, 130});

    // The veil fades from 3000 to 4500 ms, and so is nearly clear before despide removes it at
    // 5000.
    app.manager.to(velo, {.alpha = 0.01, .time = 1500ms, .delay = 3000ms});
    despide(app, popup, 5000ms, {velo});
}

void celebraNivel(App& app) {
    const Group popup = app.stage.group();
    const Image velo = ui::velo(app, popup, 0.01);
    ponFiesta(app, popup);
    ponCinta(popup, {"miniribbon.png", app.centro, "Subiste de Nivel", 14, 130});
    const Vec medalla = app.centro - Vec{0, 54};
    popup.image({.file = "botoncirculointermitente.png", .size = {72, 72}, .at = medalla, .tint = kMorado});
    popup.text({.text = std::to_string(app.Game.nivel),
                .font = fuente2,
                .size = 38,
                .at = medalla,
                .color = kWhite,
                .embossed = true,
                .emboss = kRelieveNegro});
    // The light is added to what lies under it, so that over the end screen's dark veil it warms the screen
    // instead of browning it, and the end screen shows through.
    const Image luz = popup.rect(
        {.size = {app.W, app.H}, .at = app.centro, .color = {1, 0.7, 0}, .alpha = 0.5, .glows = true});
    luz.setIris({.centre = {0.5, 0.45}, .aperture = 0.5, .smoothness = 0.75});

    despide(app, popup, 4500ms, {velo, luz});
}

void sube(App& app, const Group& paso, int nivel) {
    // Set before either celebration, as celebraNivel reads the number for its medal from the
    // record.
    app.Game.nivel = nivel;
    if (const auto elemento = elementoDelNivel(nivel)) {
        app.MASTER.suena(Sonido::LevelUp);
        abre(app.Game, *elemento);
        celebraElemento(app, paso, *elemento);
    } else {
        // Tied to no group, so the popup still comes if a touch has removed the step in the
        // meantime.
        app.manager.after(500ms, [&app] { celebraNivel(app); });
    }
}

}  // namespace

Group nuevo(App& app, std::int64_t xp, int nivel) {
    const shell::LecturaDeXp lectura = shell::leeXp(xp, nivel);
    // The empty group means that there is no step, and the caller has to allow for it.
    if (lectura.maximo()) return {};

    const Group paso = app.stage.group();
    paso.rect({.size = {app.W, app.H}, .at = app.centro, .alpha = 0.01})
        .onTouch([&app, paso](const Touch& toque) {
            if (toque.phase == TouchPhase::Began) {
                app.MASTER.suena(Sonido::Madera);
                paso.remove();
            }
            // Not claiming the touch lets it reach what lies below.
            return false;
        });
    // Experience enough for two levels still raises one; the next needs another call.
    if (lectura.alcanzaElSiguiente()) sube(app, paso, nivel + 1);
    return paso;
}

}  // namespace progression::unlocks
