/*
 * Builds the panel shown at the end of a match, which fades in after a second. Wins on the left
 * and losses on the right share one mirrored drawing, with the coins between them, and the three
 * icons then beat one after another. The figures are read from the player's record once, when the
 * panel is built, so the record must be up to date by then.
 */
#include "legacy/segunda/resultados.hpp"

#include <array>

#include "online/M/finalpartida.hpp"
#include "ui/resplandor.hpp"

namespace legacy::segunda::resultados {
namespace {

constexpr double kTamanoPorDefecto = 12;

struct Cinta {
    double lado;  // -1 left, 1 right
    Color tinte;
    Color cifras;
};

// Gives the icon.
Image ponCuenta(const Group& panel, std::int64_t cuenta, const Cinta& cinta) {
    // `lado` mirrors the ribbon: it turns the sign of the offset, of the tilt and of the
    // horizontal scale, so one picture serves both sides.
    panel
        .image({.file = "calabozo/cint.png",
                .size = {80.5, 51.45},
                .at = {112 * cinta.lado, 4},
                .tint = cinta.tinte,
                .rotation = -4 * cinta.lado})
        .setScale({cinta.lado, 1});
    panel.text({.text = std::to_string(cuenta),
                .font = fuente,
                .size = tamanoDeCuenta(cuenta),
                .at = {113 * cinta.lado, 1},
                .color = cinta.cifras,
                .maxWidth = 46,
                .embossed = true});
    return panel.image({.file = "modomultijugador0.png", .size = {51, 49.5}, .at = {64 * cinta.lado, 0}});
}

Image ponCoronas(const Group& panel, std::int64_t coronas) {
    panel.text({.text = std::to_string(coronas),
                .font = fuente,
                .size = 18,
                .at = {0, 32},
                .color = kBlack,
                .maxWidth = 90,
                .embossed = true});
    return panel.image({.file = "corona.png", .size = {58.5, 45.5}, .at = {0, -4}});
}

// Two tweens joined by their delays. With 2000ms the icon grows until 2300 and is back at its size
// at 2500, just when the next icon starts.
void late(App& app, const Node& icono, Millis delay) {
    app.manager.to(icono, {.scale = 1.2, .time = 300ms, .delay = delay});
    app.manager.to(icono, {.scale = 1, .time = 200ms, .delay = delay + 300ms});
}

}  // namespace

double tamanoDeCuenta(std::int64_t cuenta) {
    constexpr std::array<double, 8> kPorCifras{24, 20, 16, 10, 9, 9, 8, 8};
    // Counts characters, and there is at least one, so the index below can't go under zero: 7
    // gives 24 and 1234 gives 10. Nine or more take the default instead of reading past the table.
    const std::size_t cifras = std::to_string(cuenta).size();
    return cifras <= kPorCifras.size() ? kPorCifras[cifras - 1] : kTamanoPorDefecto;
}

void nuevo(App& app, const Group& padre, double y, online::Resultado resultado, const Callback& alSalir) {
    const Group grupo = padre.group();
    const Group panel = grupo.group({app.centro.x, y});
    grupo.toBack();  // its halo reaches the texts above it
    // Hidden at once, because the tween does nothing for its first second.
    grupo.setAlpha(0);
    app.manager.to(grupo, {.alpha = 1, .time = 400ms, .delay = 1000ms});
    // A small glow behind the crown, not the live panel's wheel.
    if (resultado == online::Resultado::Victoria) ui::resplandor(app, panel, {.escala = 0.35});

    const Registro& Game = app.Game;
    late(app, ponCuenta(panel, Game.ganados, {-1, {0.6, 1, 0.6}, {0, 0.3, 0}}), 2000ms);
    late(app, ponCoronas(panel, Game.coronas), 2500ms);
    late(app, ponCuenta(panel, Game.perdidos, {1, {1, 0.4, 0.35}, kRojoOscuro}), 3000ms);
    // The buttons hang from `grupo`, not from `panel`, so their height is counted from the
    // parent's origin and needs `y` added.
    online::ponBotonesDelFinal(app, grupo, y + 88, {.revancha = alSalir, .lobby = alSalir});
}

}  // namespace legacy::segunda::resultados
