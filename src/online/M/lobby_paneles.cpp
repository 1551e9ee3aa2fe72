/*
 * Builds the category and rules panels of the lobby, each around a scroll view. Both lay out their
 * content and then compare its height with the view's; where it runs over, avisaQueSigue puts a
 * fading hint over the foot. The hint lies in the panel and not in the scrolled content, so it
 * keeps its place while the list moves, and it watches the content's y to know when to go.
 * Categories are named by a position that counts from 1.
 */
#include "online/M/lobby_paneles.hpp"

#include <array>

#include "online/apuestas.hpp"
#include "shell/justify.hpp"
#include "ui/boton.hpp"
#include "ui/pestanas.hpp"

namespace online {
namespace {

// A position is the index plus one, so moving an entry changes which label a position shows.
constexpr std::array kCategorias{"  Categoría  Aleatoria",
                                 "Diccionario Dominicano",
                                 "Geografía",
                                 "Deportes",
                                 "Personajes Históricos",
                                 "Reino Animal",
                                 "Arte y Entretenimiento",
                                 "  Medicina y Ciencias",
                                 "Tecnología e Informática",
                                 "Gramática y Ortografía",
                                 "De todo un poco"};

struct Regla {
    const char* titulo;
    const char* texto;
};

constexpr std::array<Regla, 4> kReglas{{
    {"VICTORIA",
     "GANA quien encuentre la palabra primero. El turno para empezar a jugar se reparte al azar antes de "
     "iniciar la partida, si no te toca jugar debes esperar a que tu oponente falle o agote sus 20 "
     "segundos."},
    {"APUESTA",
     "Apuesta tus coronas en cada partida antes de entrar a jugar. Quien gana la partida se queda con el "
     "botín."},
    {"DESCONEXIÓN",
     "Si falla tu conexión, suspendes el móvil o cierras el juego durante la partida, se considera un "
     "abandono y se te marcará una DERROTA."},
    {"VENTAJAS",
     "Puedes utilizar tus pistas tanto la Pluma Reveladora como EL PERGAMINO cuantas veces desees, siempre y "
     "cuando te queden disponibles en tu cuenta. AHORA, A JUGAR!"},
}};

// Where a list runs past the foot of its view, that foot fades out over a bobbing arrow until the last of it
// has been scrolled into view. The arrow stands `xDeFlecha` in from the foot's left, where the rows leave
// room.
void avisaQueSigue(App& app, const Group& panel, const ScrollView& vista, double sobra, Bounds pie,
                   Color fondo, double xDeFlecha) {
    // The same colour with no opacity, so the fade changes in opacity alone and picks up no other
    // tint on the way.
    Color claro = fondo;
    claro.a = 0;
    const Group aviso = panel.group({pie.left, pie.top});
    aviso.rect({.size = {pie.width(), pie.height()}, .anchor = kTopLeft, .color = claro, .bottom = fondo});
    const Image flecha =
        aviso.image({.file = "sigueabajo.png", .size = {26, 22}, .at = {xDeFlecha, pie.height() - 15}});
    // Both heights are read before the arrow moves: over a foot 40 high it goes from 25 to 29, and
    // the second tween brings it back to 25. One bob fills the 800 ms between calls.
    const auto bota = [&app, flecha] {
        app.manager.to(flecha, {.y = flecha.y() + 4, .time = 400ms});
        app.manager.to(flecha, {.y = flecha.y(), .time = 400ms, .delay = 400ms});
    };
    bota();
    app.manager.every(800ms, flecha, bota);
    app.manager.every(100ms, aviso, [aviso, vista, sobra] {
        // Scrolled to its end, the content stands at -sobra, and the last 8 units count as the end
        // too. With 80 too many the hint goes at -72. It does not come back when the list is
        // scrolled up again.
        if (vista.content().y() <= 8 - sobra) aviso.remove();
    });
}

void ponListaDeCategorias(App& app, const Group& panel, Vec esquina, Size medida, int elegida) {
    constexpr double kFila = 34;
    constexpr double kMargen = 4;
    constexpr Color kFondo = grey(0.8);
    panel.rect({.size = medida, .at = esquina, .anchor = kTopLeft, .color = kFondo});
    const ScrollView vista = panel.scrollView({.topLeft = esquina, .size = medida, .padding = kMargen});
    const Group lista = vista.content();
    for (int posicion = 1; posicion <= std::ssize(kCategorias); ++posicion) {
        // A row's action is empty: the list shows the choice but does not change it, as the note
        // under the frame tells the player.
        const Button fila = ui::boton(app, lista,
                                      {.imagen = "btnncategoria.png",
                                       .size = {medida.w - 8, kFila - 2},
                                       .at = {medida.w / 2, kFila * posicion - 14},
                                       .tacto = ui::kInerte},
                                      [] {});
        fila.text({.text = rotuloDeCategoria(posicion),
                   .font = fuente,
                   .size = 12,
                   .at = {medida.w / 2 - 18, -1},
                   .anchor = kRight,
                   .embossed = true});
        if (posicion == elegida)
            fila.image({.file = "botones/10.png", .size = {22.5, 23.75}, .at = {24 - medida.w / 2, -1}});
    }
    // Moves 18 for each row passed although rows lie 34 apart, so a later choice also sits lower
    // in the view: the fifth row, centred at 156, shows at 84.
    app.manager.to(lista, {.y = -18.0 * (elegida - 1), .time = 100ms});
    // The last row is centred at 34 * 11 - 14 = 360 and ends at 376; the margin makes 380. A view
    // 300 high would then be 80 short.
    const double alto = kFila * static_cast<double>(kCategorias.size()) + 2 + kMargen;
    if (alto > medida.h) {
        constexpr double kPie = 40;
        const double fin = esquina.y + medida.h;
        avisaQueSigue(app, panel, vista, alto - medida.h, {esquina.x, fin - kPie, esquina.x + medida.w, fin},
                      kFondo, 24);
    }
}

// Returns where the next one begins.
double ponRegla(App& app, const Group& hoja, const Regla& regla, double y) {
    constexpr double kAncho = 290;
    hoja.text({.text = regla.titulo,
               .font = fuente,
               .size = 12,
               .at = {app.centro.x - kAncho / 2, y + 8},
               .anchor = kLeft,
               .color = kTurquesa});
    const Group parrafo = shell::justifyFull(
        app, hoja,
        {.text = regla.texto, .maxWidth = kAncho, .font = fuente, .fontSize = 10, .fillColor = grey(0.2)});
    parrafo.setPosition({app.centro.x - kAncho / 2, y + 24});
    // The card's height is known only once the paragraph is laid out, so the card is drawn last
    // and sent to the back. A paragraph 48 high in a rule that starts at 40 gets a card from 58 to
    // 118, with 6 clear above and below it, and the next rule starts at 126.
    const double alto = parrafo.height() + 12;
    tarjeta(hoja, {kAncho + 16, alto}, {app.centro.x, y + 18 + alto / 2}).toBack();
    return y + 26 + alto;
}

}  // namespace

std::string rotuloDeCategoria(int posicion) {
    // Positions run from 1 to 11. For others, 0 included, at throws std::out_of_range.
    return kCategorias.at(posicion - 1);
}

// The image is returned so that the caller can settle its depth, as ponRegla does with toBack.
Image tarjeta(const Group& grupo, Size size, Vec at) {
    return grupo.image(
        {.file = "botones/rectangulo.png", .size = size, .at = at, .tint = kBlack, .alpha = 0.1});
}

Group panelDeCategoria(App& app, const Group& padre) {
    const Group panel = padre.group();
    const int elegida = posicionDeCategoria(app.Game);
    // Of the 42 left free, 10 lie above the frame and 32 below it, where the note stands.
    const Size marco{280, app.H - kCimaDelPanel - 42};
    const double cima = kCimaDelPanel + 10;

    panel.image({.file = "recuadro.png", .size = marco, .at = {app.centro.x, cima}, .anchor = kTop});
    panel.text({.text = rotuloDeCategoria(elegida),
                .font = fuente,
                .size = 14,
                .at = {app.centro.x, cima + 0.09 * marco.h},
                .embossed = true});
    // Places inside the frame are shares of its height, so they follow the screen: in a frame 400
    // high the list runs from 68 to 372.
    ponListaDeCategorias(app, panel, {app.centro.x - 120, cima + 0.17 * marco.h}, {240, 0.76 * marco.h},
                         elegida);
    panel.text({.text = "Cambio de categoría no disponible en esta primera versión.",
                .font = fuente,
                .size = 9,
                .at = {app.centro.x, app.H - 17},
                .color = grey(0.3),
                .maxWidth = 300});
    return panel;
}

Group panelDeReglas(App& app, const Group& padre) {
    constexpr double kMargen = 10;
    const Group panel = padre.group();
    const double alto = app.H - kCimaDelPanel;
    const ScrollView vista =
        panel.scrollView({.topLeft = {0, kCimaDelPanel}, .size = {app.W, alto}, .padding = kMargen});
    const Group hoja = vista.content();
    hoja.text(
        {.text = "¿Cómo Se Juega?", .font = fuente, .size = 18, .at = {app.centro.x, 22}, .embossed = true});
    double y = 40;
    // The rules' heights depend on their texts, so each call hands the next one its start.
    for (const Regla& regla : kReglas) y = ponRegla(app, hoja, regla, y);
    // y already includes the gap after the last card, and the margin completes the sheet's height.
    // With y at 470 in a view 400 high, the overrun is 80.
    if (y + kMargen > alto) {
        constexpr double kPie = 56;
        // The fade has to end in the colour behind the sheet, taken here from a default
        // PanelConPestanas. The arrow can stand in the middle, as the foot spans the whole width.
        avisaQueSigue(app, panel, vista, y + kMargen - alto, {0, app.H - kPie, app.W, app.H},
                      ui::PanelConPestanas{}.papel, app.centro.x);
    }
    return panel;
}

}  // namespace online
