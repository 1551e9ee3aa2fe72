// A finger that lands just beside a control still presses it, on the screens as the player reaches them,
// behind the idle voice's layer that notices every touch.
#include <functional>

#include "shell/app.hpp"
#include "support/solo_player.hpp"

namespace {

using namespace std::chrono_literals;
using platform::Bounds;
using platform::Size;
using platform::Vec;
using support::SoloPlayer;

// Each size runs every parameterised test below once. The sizes must differ, since each also gives
// its run a name.
constexpr Size kTamanos[]{{640, 1136}, {640, 960}, {1080, 2400}, {1536, 2048}};
// Measured in the units of the scene's bounds and of the app's W and H.
constexpr double kAlLado = 3;

// The picture under the centre of the topmost `nombre`, such as the stone that carries an icon.
Bounds bordesDe(const SoloPlayer& player, const std::string& nombre, const std::string& debajo = {}) {
    const Bounds arriba = player.find(nombre).bounds;
    if (debajo.empty()) return arriba;
    // The first node in scene order that has this image and holds the icon's centre is taken.
    for (const platform::VisibleNode& nodo : player.pilot().scene()) {
        if (nodo.image == debajo && nodo.bounds.contains(arriba.centre())) return nodo.bounds;
    }
    // ADD_FAILURE fails the test but does not leave the function, so the icon's own bounds are
    // returned and the run goes on.
    ADD_FAILURE() << "no " << debajo << " under " << nombre;
    return arriba;
}

// Each side is a bit of its own, so a set of sides fits in an int. Subtracting a side from kTodos
// takes out just that one: 15 - 1 = 14 leaves right, above and below.
enum Lado { kIzquierda = 1, kDerecha = 2, kEncima = 4, kDebajo = 8, kTodos = 15 };

// The points a little beside those sides of the picture that lie on the screen.
std::vector<Vec> alLado(const SoloPlayer& player, Bounds bordes, int lados) {
    const Vec centro = bordes.centre();
    // Each point lies level with the middle of its side and 3 units outside it. A picture from
    // (100, 40) to (200, 80) gives (97, 60), (203, 60), (150, 37) and (150, 83).
    const std::pair<Lado, Vec> puntos[]{{kIzquierda, {bordes.left - kAlLado, centro.y}},
                                        {kDerecha, {bordes.right + kAlLado, centro.y}},
                                        {kEncima, {centro.x, bordes.top - kAlLado}},
                                        {kDebajo, {centro.x, bordes.bottom + kAlLado}}};
    std::vector<Vec> dentro;
    for (const auto& [lado, punto] : puntos) {
        // A point on the screen's border or beyond it is dropped. A picture whose left is 0 loses
        // its left point, at x = -3, so the result can be shorter than the sides asked for, or
        // even empty.
        if ((lados & lado) && punto.x > 0 && punto.y > 0 && punto.x < player.app().W &&
            punto.y < player.app().H)
            dentro.push_back(punto);
    }
    return dentro;
}

// The steps are functions of the player, not stored results, because the test repeats them in a
// new game for every point it taps.
struct Control {
    const char* nombre;
    std::function<Bounds(const SoloPlayer&)> bordes;  // of what shows of it
    std::function<void(SoloPlayer&)> llega;           // from the main menu to the screen
    std::function<bool(const SoloPlayer&)> hecho;     // after the control is released
    int lados = kTodos;
};

// With no second name the picture's own bounds count; with one, those of the picture beneath it.
// The pointers are kept as they are, so the names must outlive the table, as string literals do.
const auto imagen = [](const char* nombre, const char* debajo = "") {
    return [nombre, debajo](const SoloPlayer& player) { return bordesDe(player, nombre, debajo); };
};
const auto piedra = [](const char* icono) { return imagen(icono, "piedra00.png"); };
// The panel's paper hides the close tab's foot.
const auto pestanaDeCierre = [](const SoloPlayer& player) {
    Bounds bordes = bordesDe(player, "botones/pestana0.png");
    // Moving the bottom up also raises the centre, so the point at the right is level with the
    // part that shows, not with the whole picture.
    bordes.bottom = player.find("botones/linea.png").bounds.top;
    return bordes;
};

const auto enElMenu = [](SoloPlayer&) {};
const auto enLaRonda = [](SoloPlayer& player) { player.play("PANAMÁ"); };
const auto enLaPausa = [](SoloPlayer& player) {
    enLaRonda(player);
    player.press("botones/16.png");
    player.wait(500ms);
};
const auto alFinal = [](SoloPlayer& player) {
    // The end screen is reached by solving a real round, so whatever changes how a round starts
    // changes this route too.
    enLaRonda(player);
    player.solve();
    player.wait(6s);
};
// Here piedra is the picture to press and hides the helper of the same name above.
const auto abre = [](const char* piedra) {
    return [piedra](SoloPlayer& player) {
        player.press(piedra);
        player.wait(2s);
    };
};
// The argument may be a text or a picture's name, as the rows with modosolitario.png and
// botones/16.png show.
const auto ve = [](const char* texto) {
    return [texto](const SoloPlayer& player) { return player.sees(texto); };
};
// This also holds if the text never appeared, so a row that uses it relies on its route having
// opened the screen.
const auto noVe = [](const char* texto) {
    return [texto](const SoloPlayer& player) { return !player.sees(texto); };
};

// The close tab's left side is the last tab's face.
const std::vector<Control> kControles{
    {"the inbox's stone", piedra("botones/21.png"), enElMenu, ve("Tus Mensajes")},
    {"the rankings' stone", piedra("botones/11.png"), enElMenu, ve("Victorias")},
    {"the shop's stone", piedra("botones/12.png"), enElMenu, ve("CARITAS")},
    {"the settings' stone", piedra("botones/18.png"), enElMenu, ve("Ajustes")},
    {"the daily gift", imagen("botones/06.png"), enElMenu, ve("Regalos cada 24 horas")},
    {"the inbox's cross", imagen("botones/09.png"), abre("botones/21.png"), noVe("Tus Mensajes")},
    {"the rankings' close tab", pestanaDeCierre, abre("botones/11.png"), noVe("Victorias"),
     kTodos - kIzquierda},
    {"the shop's close tab", pestanaDeCierre, abre("botones/12.png"), noVe("CARITAS"), kTodos - kIzquierda},
    {"the round's pause", imagen("botones/16.png"), enLaRonda, ve("JUEGO PAUSADO")},
    {"the pause's end", imagen("botones/14.png"), enLaPausa, ve("Terminar Partida")},
    {"the pause's resume", imagen("botones/17.png"), enLaPausa, noVe("JUEGO PAUSADO")},
    {"the pause's sound", imagen("botones/22.png"), enLaPausa, ve("Controla el Volumen")},
    {"the pause's music", imagen("botones/23.png"), enLaPausa, ve("Controla el Volumen")},
    {"the end's menu", imagen("botones/14.png"), alFinal, ve("modosolitario.png")},
    {"the end's shop", imagen("botones/12.png"), alFinal, ve("CARITAS")},
    {"the end's next word", imagen("botones/17.png"), alFinal, ve("botones/16.png")},
};

class Alcance : public testing::TestWithParam<Size> {};

// A test name takes only letters, digits and underscores. The casts give whole numbers with no
// decimal point, so 640 by 1136 becomes 640x1136.
INSTANTIATE_TEST_SUITE_P(AlTamano, Alcance, testing::ValuesIn(kTamanos), [](const auto& info) {
    return std::to_string(static_cast<int>(info.param.w)) + "x" +
           std::to_string(static_cast<int>(info.param.h));
});

TEST_P(Alcance, EveryControlIsPressedFromJustBesideWhatShowsOfIt) {
    for (const Control& control : kControles) {
        std::vector<Vec> puntos;
        {
            // This game only measures. The block ends its life before the first tapped game is
            // built, and the points carry over because both games have the same record, size and
            // route.
            SoloPlayer player("{}", {.pixels = GetParam()});
            control.llega(player);
            puntos = alLado(player, control.bordes(player), control.lados);
        }
        // Without this check, a control whose points all fell off the screen would pass, as the
        // loop below would not run.
        EXPECT_FALSE(puntos.empty()) << control.nombre;
        for (const Vec punto : puntos) {
            // The helpers can record failures as well, and the trace adds the control and the
            // point to those too.
            SCOPED_TRACE(testing::Message()
                         << control.nombre << ", tapped at " << punto.x << ", " << punto.y);
            // A press changes the screen, so each point gets a game in which nothing has been
            // tapped yet beyond the route.
            SoloPlayer player("{}", {.pixels = GetParam()});
            control.llega(player);
            player.tap(punto);
            player.wait(2s);
            EXPECT_TRUE(control.hecho(player));
        }
    }
}

// The keys of two rows leave a strip between them that belongs to the nearer key.
TEST_P(Alcance, TheStripBetweenTwoRowsOfKeysIsTheNearerKeys) {
    {
        SoloPlayer player("{}", {.pixels = GetParam()});
        enLaRonda(player);
        // A letter is drawn over its key, so the strip is measured between the key pictures and
        // not between the smaller letters.
        const auto tecla = [&](const char* letra) { return bordesDe(player, letra, "tecla negra.png"); };
        const std::pair<const char*, const char*> filas[]{{"W", "S"}, {"D", "X"}};
        for (const auto& [arriba, abajo] : filas) {
            const double techo = tecla(arriba).bottom;
            const double suelo = tecla(abajo).top;
            // Rows that touch or overlap leave no strip to tap, so the test stops here.
            ASSERT_LT(techo, suelo);
            // Each tap lies a quarter of the strip away from its own key. With the upper key
            // ending at 100 and the lower starting at 108, the taps fall at 102 and 106.
            player.tap({tecla(arriba).centre().x, techo + 0.25 * (suelo - techo)});
            player.tap({tecla(abajo).centre().x, suelo - 0.25 * (suelo - techo)});
            player.wait(1s);
            // A key that took the press no longer shows its letter. None of the four letters is in
            // PANAMÁ, so the word itself has no use for them.
            EXPECT_FALSE(player.sees(arriba));
            EXPECT_FALSE(player.sees(abajo));
        }
    }
}

}  // namespace
