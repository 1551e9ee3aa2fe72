/*
 * Draws the effects and music switches of a screen and the panel that sets their volumes. Both
 * kinds of sound go through the same functions, which reach the right fields of the record through
 * the member pointers of a Canal. Tapping a switch either turns its sound on or opens the panel,
 * where each row has ten volume steps and an on/off button. The record holds the state: each
 * control writes to it and then runs a refresca that repaints from it.
 */
#include "shell/volumen.hpp"

#include <array>
#include <cmath>

#include "shell/app.hpp"
#include "ui/boton.hpp"
#include "ui/paneles.hpp"

namespace shell {
namespace {

constexpr int kPasos = 10;
constexpr Color kVerde{0, 0.8, 0};
constexpr Color kGrisOscuro = grey(0.2);

// Effects or music: the picture, and the two fields of the record that govern it.
struct Canal {
    const char* icono;
    bool Registro::*encendido;
    double Registro::*volumen;
    bool esMusica;
};

constexpr Canal kEfectos{"botones/22.png", &Registro::sonido, &Registro::maxefectos, false};
constexpr Canal kMusica{"botones/23.png", &Registro::musica, &Registro::maxmusica, true};

// Effects need nothing beyond the flip, since the switch is read whenever a sound is about to
// play. Music is long-running, so turning it on starts the menu tune without end, and turning it
// off fades out that tune and both tunes of a round.
void conmuta(App& app, const Canal& canal) {
    bool& encendido = app.Game.*canal.encendido;
    // Must come before suena, which plays no music while the switch in the record is off.
    encendido = !encendido;
    if (!canal.esMusica) return;
    if (encendido) {
        app.MASTER.suena(Sonido::MusicaMenu, kSinFin);
    } else {
        app.MASTER.stop(Sonido::MusicaMenu);
        app.MASTER.stopFondo();
    }
}

// Lays out the steps 10 to 100, from x = 65 to x = 245, and marks the current one in green. The
// lowest step stores 0.1, so full silence is left to the on/off button.
void ponPasos(App& app, const Group& fila, const Canal& canal, const char* font) {
    const auto sitio = [](int paso) { return Vec{45 + 20 * paso, 12}; };
    std::array<Text, kPasos> rotulos;
    for (int paso = 1; paso <= kPasos; ++paso) {
        rotulos.at(paso - 1) = fila.text({.text = std::to_string(paso * 10),
                                          .font = font,
                                          .size = 7,
                                          .at = sitio(paso),
                                          .embossed = true});
    }
    const auto refresca = [&app, canal, rotulos] {
        // Rounding finds the nearest step for a stored volume that is not an exact tenth: 0.74
        // gives 7 and lights "70". Below 0.05 it gives 0, and no step is lit.
        const long actual = std::lround(app.Game.*canal.volumen * kPasos);
        for (int paso = 1; paso <= kPasos; ++paso)
            rotulos.at(paso - 1).setColor(paso == actual ? kVerde : kGrisOscuro);
    };
    refresca();

    for (int paso = 1; paso <= kPasos; ++paso) {
        const auto elige = [&app, canal, paso, refresca] {
            app.Game.*canal.volumen = static_cast<double>(paso) / kPasos;
            // Effects skip this because the next one played takes the new volume anyway; a tune in
            // progress would keep the old one.
            if (canal.esMusica) app.MASTER.aplicaVolumenDeMusica();
            refresca();
        };
        // The faint rectangle takes the tap in place of the small number. At 18 wide with steps 20
        // apart, neighbouring zones do not overlap.
        const Image zona = fila.rect({.size = {18, 36}, .at = sitio(paso), .alpha = 0.1});
        ui::pulsable(app, zona, elige, {.saltarin = rotulos.at(paso - 1)});
    }
}

void ponApagador(App& app, const Group& fila, const Canal& canal, double letra) {
    const Group boton = fila.group({279, 2});
    const Image fondo = boton.image({.file = "btnrendirse.png", .size = {43, 24.8}});
    const Text rotulo = boton.text({.font = fuente, .size = letra, .maxWidth = 38, .embossed = true});
    // The label names what a tap will do, not the present state: while the sound is on, the button
    // is grey and reads "Apagar".
    const auto refresca = [&app, canal, fondo, rotulo] {
        const bool encendido = app.Game.*canal.encendido;
        fondo.setGrey(encendido);
        rotulo.setText(encendido ? "Apagar" : "Encender");
        rotulo.setColor(encendido ? kWhite : Color{1, 1, 0.9});
    };
    refresca();
    ui::pulsable(app, boton, [&app, canal, refresca] {
        conmuta(app, canal);
        refresca();
    });
}

void ponFila(App& app, const Group& panel, const Canal& canal, double y, const Interruptores& aspecto) {
    const Group fila = panel.group({app.margen.x, y});
    fila.image({.file = canal.icono, .size = {31.5, 33.25}, .at = {34, 0}});
    fila.image({.file = "colores.png", .size = {240, 32}, .at = {155, 0}});
    ponPasos(app, fila, canal, aspecto.fuenteDePasos);
    ponApagador(app, fila, canal, aspecto.letraDeApagar);
}

void abrePanel(App& app, const Group& grupo, const Interruptores& aspecto, const Callback& alCerrar) {
    const Group panel = grupo.group();
    ui::velo(app, panel, 0.5);
    const Bounds borde = ui::panelRojo(app, panel, 0.54 * app.H).borde;

    const Vec titulo{app.centro.x, borde.top + 20};
    panel.text({.text = "Controla el Volumen",
                .font = fuente2,
                .size = 18,
                .at = titulo,
                .color = kRojoOscuro,
                .embossed = true});
    panel.image({.file = "juglar.png", .size = {200, 200}, .at = titulo + Vec{0, 120}});
    panel.text({.text = "Ha hecho un gran trabajo con la música y los efectos de sonido de nuestro juego, no "
                        "necesitas apagarlos del todo...\nSi deseas solo ¡Bájale el volumen!",
                .font = fuente,
                .size = 10,
                .at = titulo + Vec{0, 240},
                .color = kGrisOscuro,
                .box = {280, 60},
                .middle = true,
                .embossed = true});
    ponFila(app, panel, kEfectos, titulo.y + 300, aspecto);
    ponFila(app, panel, kMusica, titulo.y + 350, aspecto);

    ui::boton(
        app, panel,
        {.imagen = aspecto.cerrar, .size = aspecto.sizeDeCerrar, .at = {borde.right - 14, borde.top + 14}},
        [panel, alCerrar] {
            // The buttons in the panel change the record but not the icons behind it, so these are
            // repainted on closing.
            alCerrar();
            panel.remove();
        });
}

}  // namespace

void ponInterruptores(App& app, const Group& grupo, const Interruptores& aspecto) {
    const Image sonido = grupo.image({.file = kEfectos.icono, .size = aspecto.size, .at = aspecto.sonido});
    const Image musica = grupo.image({.file = kMusica.icono, .size = aspecto.size, .at = aspecto.musica});
    const Callback refresca = [&app, sonido, musica] {
        sonido.setGrey(!app.Game.sonido);
        musica.setGrey(!app.Game.musica);
    };
    refresca();

    const auto atiende = [&](const Image& interruptor, const Canal& canal) {
        // This listener outlives the call, so it copies the handles, the look and the Canal; only
        // app is held by reference. The enclosing lambda may capture by reference because it runs
        // only within this function.
        ui::pulsable(app, interruptor, [&app, grupo, aspecto, canal, refresca] {
            // Read at the moment of the tap, so one listener serves both states.
            if (app.Game.*canal.encendido) {
                abrePanel(app, grupo, aspecto, refresca);
                return;
            }
            conmuta(app, canal);
            if (canal.esMusica) app.Game.maxmusica = 1;
            refresca();
        });
    };
    atiende(sonido, kEfectos);
    atiende(musica, kMusica);
}

}  // namespace shell
