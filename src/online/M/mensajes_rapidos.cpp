/*
 * Shows a board of ready-made messages in pages, two of phrases and one of gestures, over a
 * darkened screen. All the pages are built at the start and muestra() leaves one visible. A touch
 * on the backdrop closes the panel; on the board or a button, a sideways swipe turns the page,
 * while a tap closes the board or sends the button's message and then closes. The panel object
 * belongs to its own group, so removing that group ends everything.
 */
#include "online/M/mensajes_rapidos.hpp"

#include <array>
#include <cmath>
#include <utility>

namespace online {
namespace {

using Frases = std::array<const char*, 18>;

// clang-format off
constexpr Frases kDominicanas{
    "¡MONTRO!",            "KLK",         "Bacano!",
    "Mete Mano!",          "Chilindrina", "Dime a Ve",
    "Ya!",                 "Wa Wa Wa",    "Tranki",
    "Tato",                "Burlao!",     "Psa!",
    "Te gua\nGana!",       "DAME BANDA",  "¡Faia!\n¡Faia!",
    "¡Son Mudo!\n¡Ahora!", "TRUCHO",      "PÁMPARA!",
};
constexpr Frases kGenerales{
    "Hola!",     "Como Estás?", "Buena Jugada",
    "Excelente", "Me Voy",      "Adios!",
    "El Mejor",  "Que mal",     "Muy bien",
    "jajajaj",   "Bien",        "Gracias",
    "LOL",       "Súper",       "Te voy a\nGanar!",
    "Una Más!",  "Cool",        "OH! No!",
};
// clang-format on
constexpr int kGestos = 9;
// Must agree with the pages listed in the constructor; the dots and the wrap-around in
// pasaPagina() follow from it.
constexpr int kPaginas = 3;
constexpr int kColumnas = 3;
constexpr int kAperturasConAviso = 4;

// From the board's centre.
constexpr double kLado = 200;
constexpr double kFilaDePuntos = 86;
constexpr double kEntrePuntos = 13;

// The buttons cover most of the board, so a long enough swipe turns the page from them too.
constexpr double kBarridoEnLaTabla = 5;
// Higher than on the bare board, because here a small slip of the finger must still count as a tap
// that sends.
constexpr double kBarridoEnUnBoton = 28;

// Centres the row of dots on the board: pages 0, 1 and 2 fall at x = -13, 0 and 13. Dividing by
// 2.0 would keep the row centred for an even number of pages too.
Vec sitioDePunto(int pagina) {
    return {(pagina - (kPaginas - 1) / 2.0) * kEntrePuntos, kFilaDePuntos};
}

// Counts this opening.
bool tocaAvisar(Registro& Game) {
    // The first opening stores 0, so the first four openings hold 0 to 3 and show the hint; the
    // fifth holds 4 and does not.
    Game.avisodesliza = Game.avisodesliza ? *Game.avisodesliza + 1 : 0;
    return *Game.avisodesliza < kAperturasConAviso;
}

class MensajesRapidos {
public:
    MensajesRapidos(App& app, const Group& grupo, std::function<void(const Nubecita&)> envia)
        : app_(app), grupo_(grupo), envia_(std::move(envia)) {
        grupo_.setY(340);
        grupo_.setAlpha(0);
        app.manager.to(grupo_, {.y = 0, .alpha = 1, .time = 200ms});
        ponFondo();
        ponTabla();
        // The pages hang from tabla_, so the board comes first; muestra() then needs both the
        // pages and the marker.
        paginas_ = {ponFrases(kDominicanas), ponFrases(kGenerales), ponGestos()};
        muestra(0);
        if (tocaAvisar(app.Game)) ponAviso();
    }

private:
    void ponFondo() {
        // Three screens wide and high, so it still covers the screen while the group slides up
        // from 340 below. With a height of 568 its top edge starts at 340 - 568 = -228.
        const Image fondo =
            grupo_.rect({.size = {3 * app_.W, 3 * app_.H}, .at = app_.centro, .color = kBlack, .alpha = 0.5});
        fondo.onPress({.released = [this] { cierra(); }});
    }

    void ponTabla() {
        // Puts the board's lower edge 35 above the bottom of the screen.
        tabla_ = grupo_.group({app_.centro.x + 50, app_.H - 35 - kLado / 2});
        // The board, the corner icon, the dots and the marker share this group and its one touch
        // handler. The icon has no handler of its own: a tap on it closes because any tap on the
        // board does.
        const Group fondo = tabla_.group();
        fondo.image({.file = "botones/messageboard2.png", .size = {kLado, kLado}});
        fondo.image({.file = "botones/09.png", .size = {18, 19}, .at = {kLado / 2 - 3, 3 - kLado / 2}});
        for (int i = 0; i < kPaginas; ++i) {
            fondo.image({.file = "botones/m00.png", .size = {8, 8}, .at = sitioDePunto(i)});
        }
        marcador_ = fondo.image({.file = "botones/m01.png", .size = {12, 12}});
        fondo.onTouch([this, fondo, tocada = false](const Touch& toque) mutable {
            if (toque.phase == TouchPhase::Began) fondo.takeFocus();
            // Only a touch that began here counts. The flag is read before the next line resets
            // it, and a cancelled touch clears it without closing.
            if (toque.phase == TouchPhase::Ended && tocada && !pasaPagina(toque, kBarridoEnLaTabla)) cierra();
            if (toque.phase != TouchPhase::Moved) tocada = toque.phase == TouchPhase::Began;
            return true;
        });
    }

    Group ponFrases(const Frases& frases) {
        const Group pagina = tabla_.group();
        for (int i = 0; const char* frase : frases) {
            // Fills rows of three from the top left: phrase 4 lands in column 1, row 1, at (0,
            // -48), and the last, 17, at (58, 64), above the dots.
            ponBoton(pagina, {.titulo = frase}, {58 * (i % kColumnas - 1), 28 * (i / kColumnas) - 76});
            ++i;
        }
        return pagina;
    }

    Group ponGestos() {
        const Group pagina = tabla_.group();
        for (int i = 0; i < kGestos; ++i) {
            // The gestures are numbered from 1 and the cells from 0. Cell 5, for example, holds
            // gesture 6 at (58, -6).
            ponBoton(pagina, {.im = static_cast<Gesto>(i + 1)},
                     {58 * (i % kColumnas - 1), 55 * (i / kColumnas) - 61});
        }
        return pagina;
    }

    void ponBoton(const Group& pagina, const Nubecita& nubecita, Vec at) {
        const Group boton = ponMensajeRapido(pagina, nubecita, at);
        boton.reachLikeAPress();
        // The exchange lets each press end only once, and ignores an end whose beginning was not
        // on this button. The scale is restored before suelta(), since a swipe keeps the panel
        // open and the button will be seen again.
        boton.onTouch([this, boton, nubecita, tocado = false](const Touch& toque) mutable {
            if (toque.phase == TouchPhase::Began) {
                tocado = true;
                boton.takeFocus();
                boton.setScale(1.15);
            } else if (toque.phase != TouchPhase::Moved && std::exchange(tocado, false)) {
                boton.setScale(1);
                suelta(toque, nubecita);
            }
            return true;
        });
    }

    // A swipe turns the page and keeps the panel open, a tap sends and closes, and a cancelled
    // touch closes without sending. Sending comes before cierra(), which removes the group that
    // owns this object and envia_.
    void suelta(const Touch& toque, const Nubecita& nubecita) {
        if (toque.phase == TouchPhase::Ended) {
            if (pasaPagina(toque, kBarridoEnUnBoton)) return;
            envia_(nubecita);
        }
        cierra();
    }

    // Returns whether the touch was long enough to be a swipe. Leftwards goes to the next page and
    // rightwards to the previous one, wrapping at both ends. Adding kPaginas - 1 steps back
    // without a negative remainder: from page 0, (0 + 2) % 3 = 2.
    bool pasaPagina(const Touch& toque, double barrido) {
        const double recorrido = toque.at.x - toque.start.x;
        if (std::abs(recorrido) < barrido) return false;
        muestra((pagina_ + (recorrido < 0 ? 1 : kPaginas - 1)) % kPaginas);
        return true;
    }

    void muestra(int pagina) {
        pagina_ = pagina;
        for (int i = 0; i < kPaginas; ++i) paginas_.at(i).setVisible(i == pagina);
        marcador_.setPosition(sitioDePunto(pagina));
    }

    void ponAviso() {
        // At y = 106, just under the board, whose lower edge is at 100. The text below it, at 127,
        // still fits in the 35 left free.
        const Vec bajoElMarcador{0, kFilaDePuntos + 20};
        const Image mano =
            tabla_.image({.file = "rendirme.png", .size = {28, 24}, .at = bajoElMarcador, .rotation = 110});
        app_.manager.to(mano, {.x = -20, .rotation = 70, .time = 500ms, .delay = 500ms});
        app_.manager.to(mano, {.x = 0, .rotation = 90, .time = 500ms, .delay = 1500ms});
        tabla_.text({.text = "DESLIZA PARA MÁS!",
                     .font = fuente,
                     .size = 9,
                     .at = bajoElMarcador + Vec{0, 21},
                     .color = kWhite,
                     .embossed = true});
    }

    void cierra() { grupo_.remove(); }

    App& app_;
    Group grupo_;
    std::function<void(const Nubecita&)> envia_;
    Group tabla_;
    Image marcador_;
    std::array<Group, kPaginas> paginas_;
    int pagina_ = 0;
};

}  // namespace

// A gesture takes precedence: when im is set, the title is not drawn.
Group ponMensajeRapido(const Group& grupo, const Nubecita& nubecita, Vec at) {
    const Group boton = grupo.group(at);
    if (nubecita.im) {
        const Size lado{50, 50};
        boton.image({.file = "slotcirculo.png", .size = lado, .alpha = 0.8});
        boton.image({.file = ui::imagenDeGesto(*nubecita.im), .size = lado});
    } else {
        boton.image({.file = "botones/messageboardbutton00.png", .size = {56, 24}});
        boton.text({.text = nubecita.titulo, .font = fuente, .size = 6, .embossed = true});
    }
    return boton;
}

// The caller gets the group and can remove it to close the panel early.
Group abreMensajesRapidos(App& app, const Group& padre, std::function<void(const Nubecita&)> envia) {
    const Group grupo = padre.group();
    grupo.own<MensajesRapidos>(app, grupo, std::move(envia));
    return grupo;
}

}  // namespace online
