#include "legacy/segunda/reglas.hpp"

#include <array>

#include "ui/boton.hpp"
#include "ui/paneles.hpp"

namespace legacy::segunda::reglas {
namespace {

constexpr Size kPapiro{304, 370.5};
constexpr Size kVentana{244, 270};  // ends between two sections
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

void ponSecciones(const Group& columna) {
    int puesto = 0;
    const auto siguiente = [&puesto] { return Vec{0, kPuesto * ++puesto}; };
    for (const auto& [titulo, entradas] : secciones()) {
        const Vec at = siguiente();
        columna.text(
            {.text = titulo, .font = fuente, .size = 12, .at = at, .color = kLetra, .embossed = true});
        columna.image({.file = "botones/08.png", .size = {18, 19}, .at = at + Vec{0, 20}, .alpha = 0.5});
        siguiente();
        for (const char* entrada : entradas) {
            columna.text({.text = entrada,
                          .font = fuente,
                          .size = 9,
                          .at = siguiente(),
                          .color = kLetra,
                          .box = {180, 0}});
        }
    }
}

}  // namespace

Group nuevo(App& app, Callback alCerrar) {
    const Group grupo = app.stage.group();
    ui::velo(app, grupo, 0.6);
    ui::entraRebotando(app, grupo.image({.file = "papiro.png", .size = kPapiro, .at = app.centro}));

    const Vec cima = app.centro - Vec{0, kPapiro.h / 2};
    const ScrollView ventana =
        grupo.scrollView({.topLeft = cima + Vec{-kVentana.w / 2, 50}, .size = kVentana, .padding = 15});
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
