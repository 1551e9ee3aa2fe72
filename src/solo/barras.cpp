/*
 * Draws the end screen's two progress bars as rows of slot images over a common box, where a slot
 * is lit by raising its alpha. The word bar fills once, slot by slot. The XP bar first shows the
 * record as it stands, then either moves on within the level or celebrates the next one and builds
 * itself anew. That second step runs from timers, which work on copies of the image handles.
 */
#include "solo/barras.hpp"

#include "shell/niveles.hpp"
#include "solo/paquetes.hpp"
#include "ui/boton.hpp"
#include "ui/numeros.hpp"

namespace solo {
namespace {

using shell::LecturaDeXp;

constexpr Size kCaja{220.5, 34};
constexpr Size kInsignia{36, 38};
constexpr Vec kExtremo{kCaja.w / 2, 0};

// `paso` is a little less than a slot's width, so neighbours overlap and the lit part has no gaps.
struct Ranuras {
    int cuantas;
    Size size;
    double paso;
};

constexpr Ranuras kDePalabras{37, {5.4, 12}, 5};
constexpr Ranuras kDeXp{62, {3.24, 12.8}, 3};

// The box with its slots, all of them out.
std::vector<Image> ponCaja(const Group& grupo, const Ranuras& ranuras) {
    grupo.image({.file = "cajaprogreso.png", .size = kCaja});
    std::vector<Image> hechas;
    for (int i = 0; i < ranuras.cuantas; ++i) {
        // Centres the row on the group's origin: 37 slots at a step of 5 run from -90 to 90.
        const double x = ranuras.paso * (i - (ranuras.cuantas - 1) / 2.0);
        hechas.push_back(
            grupo.image({.file = "slotllenado.png", .size = ranuras.size, .at = {x, 0}, .alpha = 0}));
    }
    return hechas;
}

// Handles to the parts that change later. muestra can be const because it alters what they stand
// for and not the handles.
struct BarraDeXp {
    std::vector<Image> ranuras;
    Image insignia;
    Text nivel;
    Text rotulo;

    void muestra(const LecturaDeXp& lectura, const char* unidad) const {
        rotulo.setText(ui::formato(lectura.restante()) + unidad + " PARA SUBIR DE NIVEL");
        for (int i = 1; const Image& ranura : ranuras) {
            // Comparing products avoids a division. With 50 gained of a stretch of 100, i * 100 <
            // 3100 lights 30 of the 62 slots. The comparison is strict, so even a full stretch
            // leaves the last slot out; celebraNivel lights them all.
            ranura.setAlpha(i++ * lectura.tramo < kDeXp.cuantas * lectura.avance ? 1 : 0);
        }
    }
};

BarraDeXp construye(const Group& grupo, int nivelDeLaInsignia) {
    BarraDeXp barra{.ranuras = ponCaja(grupo, kDeXp)};
    grupo.image({.file = "botones/29.png", .size = kInsignia, .at = kExtremo * -1});
    barra.insignia = grupo.image({.file = "botones/25.png", .size = kInsignia, .at = kExtremo});
    barra.insignia.setScale({-1, 1});
    barra.nivel = grupo.text({.text = std::to_string(nivelDeLaInsignia),
                              .font = fuente,
                              .size = 14,
                              .at = kExtremo - Vec{0, 1},
                              .color = kWhite,
                              .embossed = true,
                              .emboss = kRelieveNegro,
                              .outline = {1.2}});
    barra.rotulo =
        grupo.text({.font = fuente, .size = 8, .color = {0.2, 0.2, 0.22}, .maxWidth = 180, .embossed = true});
    return barra;
}

void celebraNivel(App& app, const Group& grupo, const BarraDeXp& barra) {
    for (const Image& ranura : barra.ranuras) ranura.setAlpha(1);
    barra.insignia.setGrey(false);
    ui::pop(app, barra.nivel, 1.3, 500ms);
    app.manager.after(500ms, barra.nivel, [&app, barra] {
        barra.nivel.setScale(1.2);
        app.manager.to(barra.nivel, {.scale = 1, .time = 500ms, .delay = 100ms});
        barra.insignia.setGrey(true);
    });
    // The rebuilt bar reads app.Game.xp again, so the gain must have reached the record by then
    // for the new level to show. Its gain of 0 keeps the celebration from starting over.
    app.manager.after(2000ms, grupo, [&app, grupo] {
        grupo.clear();
        ponBarraDeXp(app, grupo, 0);
    });
}

}  // namespace

void ponBarraDePalabras(App& app, const Group& grupo) {
    const Progreso progreso = progresoTotal(app.Game);
    const std::vector<Image> ranuras = ponCaja(grupo, kDePalabras);
    // The fraction is dropped: 50 percent of 37 slots lights 18.
    const int llenas = progreso.porcentaje() * kDePalabras.cuantas / 100;
    for (int i = 1; i <= llenas; ++i) {
        // Each slot starts 30 ms after the one before and takes 50 ms, so the fill runs as a wave;
        // a full bar takes 1160 ms.
        app.manager.to(ranuras.at(i - 1), {.alpha = 1, .time = 50ms, .delay = 30ms * i});
    }
    grupo.image({.file = "avance.png", .size = {33, 33.6}, .at = kExtremo * -1});
    grupo.text({.text = "PALABRAS VISTAS: " + std::to_string(app.Game.palabrasvistas) + "/" +
                        std::to_string(progreso.total),
                .font = fuente,
                .size = 9,
                .color = kBlack});
}

void ponBarraDeXp(App& app, const Group& grupo, std::int64_t ganancia) {
    const LecturaDeXp antes = shell::leeXp(app.Game.xp);
    // At the top level there is nothing to advance to: the badge keeps the present level instead
    // of the next, and the gain is left aside.
    if (antes.maximo()) {
        construye(grupo, antes.nivel).rotulo.setText("NIVEL MÁXIMO ALCANZADO");
        return;
    }

    const BarraDeXp barra = construye(grupo, antes.nivel + 1);
    // The badge carries the level being worked towards, and stays grey until it is reached.
    barra.insignia.setGrey(true);
    barra.muestra(antes, " PUNTOS");
    if (ganancia == 0) return;

    // The gain is added here, so app.Game.xp must not include it yet when this is called.
    const LecturaDeXp despues = shell::leeXp(app.Game.xp + ganancia, antes.nivel);
    app.manager.after(500ms, grupo, [&app, grupo, barra, despues] {
        if (despues.alcanzaElSiguiente()) {
            celebraNivel(app, grupo, barra);
        } else {
            barra.muestra(despues, " PUNTOS,");
        }
    });
}

}  // namespace solo
