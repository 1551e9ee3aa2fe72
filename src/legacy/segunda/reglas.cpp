/*
 * Draws the rules of the game on a scroll with a scrolling window. The texts come from a fixed
 * table of four sections, and a column object sets them one below another, remembering how far
 * down the last one reached, so the order of adding is the order on the page. The sections hang
 * from the scroll view's content. Background, title and button hang from the outer group, which is
 * handed back so that the caller can put it under another parent.
 */
#include "legacy/segunda/reglas.hpp"

#include <algorithm>
#include <array>

#include "ui/boton.hpp"
#include "ui/paneles.hpp"

namespace legacy::segunda::reglas {
namespace {

constexpr Size kPapiro{304, 370.5};
constexpr Size kVentana{244, 285};  // ends between two sections, above the button
constexpr double kPuesto = 25;
constexpr Color kLetra = grey(0.25);

struct Seccion {
    const char* titulo;
    std::vector<const char*> entradas;
};

std::array<Seccion, 4> secciones() {
    return {{
        {"VICTORIA",
         {"--------", "GANA quien encuentre la palabra primero.\n",
          "El turno para empezar a jugar se reparte al azar antes de iniciar la partida, si no te toca jugar "
          "debes esperar a que tu oponente falle o agote sus 20 segundos.",
          ""}},
        {"APUESTA",
         {"--------", "Debes apostar tus coronas en cada partida antes de entrar a jugar.",
          "Quien gana la partida se queda con el botín de coronas"}},
        {"DESCONEXIÓN",
         {"--------",
          "Si falla tu conexión, suspendes el móvil o cierras el juego durante la partida, se considera un "
          "abandono y se te marcará una DERROTA.",
          ""}},
        {"VENTAJAS",
         {"--------",
          "Puedes utilizar tus pistas tanto la Pluma Reveladora como EL PERGAMINO cuantas veces desees, "
          "siempre y cuando te queden disponibles en tu cuenta.",
          "AHORA, A JUGAR!"}},
    }};
}

// One place every 25 units, as long as what stands in the last one leaves room; a paragraph of several lines
// pushes what follows down instead of running into it.
class Columna {
public:
    explicit Columna(const Group& grupo) : grupo_(grupo) {}

    // The text is made first and moved afterwards, because its height decides where it may go.
    // `puestos` is how many places it takes: a heading with 2 at y 25 leaves `puesto_` at 50, so
    // the next text goes to 75 or lower.
    Text pon(const TextDesc& texto, int puestos = 1) {
        const Text pieza = grupo_.text(texto);
        const double medio = pieza.height() / 2;
        // If the last piece ends at 80 and the new one is 44 high, it goes to 80 + 4 + 22 = 106,
        // even if its own place was 100. Later places are then counted from 106.
        const double y = std::max(puesto_ + kPuesto, suelo_ + kAire + medio);
        pieza.setY(y);
        puesto_ = y + kPuesto * (puestos - 1);
        suelo_ = y + medio;
        return pieza;
    }

    // Whatever hangs below the last one.
    void ocupaHasta(double y) { suelo_ = std::max(suelo_, y); }

private:
    static constexpr double kAire = 4;

    Group grupo_;
    double puesto_ = 0;
    // Starts one place above the top, so the first text stands at 25 unless it is more than 92
    // high.
    double suelo_ = -kPuesto;
};

void ponSecciones(const Group& grupo) {
    Columna columna(grupo);
    for (const auto& [titulo, entradas] : secciones()) {
        const Text cabecera =
            columna.pon({.text = titulo, .font = fuente, .size = 12, .color = kLetra, .embossed = true}, 2);
        const Image estrella = grupo.image(
            {.file = "botones/08.png", .size = {18, 19}, .at = {0, cabecera.y() + 20}, .alpha = 0.5});
        columna.ocupaHasta(estrella.bounds().bottom);
        for (const char* entrada : entradas) {
            columna.pon({.text = entrada, .font = fuente, .size = 9, .color = kLetra, .box = {180, 0}});
        }
    }
}

}  // namespace

Group nuevo(App& app, Callback alCerrar) {
    const Group grupo = app.stage.group();
    ui::velo(app, grupo, 0.6);
    ui::entraRebotando(app, grupo.image({.file = "papiro.png", .size = kPapiro, .at = app.centro}));

    const Vec cima = app.centro - Vec{0, kPapiro.h / 2};
    // The window runs from 50 to 335 below the top of the scroll; the button is placed at 349.5.
    const ScrollView ventana =
        grupo.scrollView({.topLeft = cima + Vec{-kVentana.w / 2, 50}, .size = kVentana, .padding = 15});
    // Puts x 0 in the middle of the window; the -20 brings the first heading, at 25 in the column,
    // up to 5.
    ponSecciones(ventana.content().group({kVentana.w / 2, -20}));

    ui::boton(
        app, grupo,
        {.imagen = "btnmensaje1.png",
         .size = {113.5, 24},
         .at = cima + Vec{0, kPapiro.h - 21},
         .etiqueta = {.texto = "Entendido", .font = fuente2, .color = {0.2, 0, 0.2}, .pulsada = grey(0.5)}},
        [grupo, alCerrar = std::move(alCerrar)] {
            grupo.remove();
            if (alCerrar) alCerrar();
        });
    grupo.text({.text = "Cómo Se Juega?",
                .font = fuente,
                .size = 16,
                .at = cima + Vec{0, 20},
                .anchor = kTop,
                .color = grey(0.1),
                .embossed = true});
    return grupo;
}

}  // namespace legacy::segunda::reglas
