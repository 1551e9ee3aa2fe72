/*
 * Plays one round of the word game, from dealing the word to the choice that follows the end. The
 * opening function builds a Ronda and hands it to its screen group; from then on the keyboard
 * drives it through pulsa. That leads either to gana, or to ejecuta and, four seconds later, to
 * pierde. Both endings open a panel whose answer comes back through elige, and leaving for the
 * menu or another word empties the root group first.
 */
#include "leftovers/VS.hpp"

#include "leftovers/fichas.hpp"
#include "leftovers/gano.hpp"
#include "leftovers/pausa.hpp"
#include "leftovers/pista.hpp"
#include "progression/tienda.hpp"
#include "solo/adivinanza.hpp"
#include "solo/definicion.hpp"
#include "solo/ejecucion.hpp"
#include "solo/paquetes.hpp"
#include "solo/patibulo.hpp"
#include "solo/perdio.hpp"
#include "solo/reglas.hpp"
#include "solo/ronda.hpp"
#include "solo/teclado.hpp"

namespace leftovers::VS {
namespace {

using solo::Eleccion;

// Misses 1 to 7 move the gallows on; the eighth starts the execution.
constexpr int kFallosMaximos = 8;
constexpr Millis kPublicidad = 1300ms;

class Ronda {
public:
    Ronda(App& app, const Group& raiz, const Group& pantalla, int categoria,
          const common::EntradaPalabra& entrada, Enlaces enlaces);

private:
    void pulsa(char32_t tecla);
    void gana();
    void ejecuta();
    void pierde();
    void elige(Eleccion eleccion);
    void alMenu();
    void aOtraPalabra(int categoria);

    // The callback holds this, so it goes through the screen's guard, like the two given to the
    // pause.
    solo::AlElegir alElegir() {
        return pantalla_.guard([this](Eleccion eleccion) { elige(eleccion); });
    }
    void suenaLuego(Millis espera, Sonido sonido) const;

    App& app_;
    Group raiz_;
    Group pantalla_;
    Enlaces enlaces_;
    // Must stay above adivinanza_ and letras_: members are built in the order of declaration, and
    // both are made from this string.
    std::string respuesta_;
    std::string definicion_;
    solo::Adivinanza adivinanza_{respuesta_};
    solo::Patibulo patibulo_;
    std::vector<Text> letras_;
    solo::Teclado teclado_;
};

Ronda::Ronda(App& app, const Group& raiz, const Group& pantalla, int categoria,
             const common::EntradaPalabra& entrada, Enlaces enlaces)
    : app_(app),
      raiz_(raiz),
      pantalla_(pantalla),
      enlaces_(std::move(enlaces)),
      respuesta_(entrada.respuesta),
      definicion_(entrada.definicion),
      patibulo_(
          app, pantalla,
          {.base = app.centro.y + 38, .arena = false, .brazoDerechoCaido = 2, .fundidosDelManager = true}),
      letras_(
          fichas::pon(pantalla.group(), fichas::coloca(respuesta_, app.W, app.centro.y + 110 * app.ratioy))),
      teclado_(app, pantalla, {.altura = 90, .salta = false}, [this](char32_t tecla) { pulsa(tecla); }) {
    // The pause keeps the category this round was opened with, while elige reads MASTER.idjuego at
    // the moment of the choice.
    pausa::nuevo(app, pantalla,
                 {.alMenu = pantalla.guard([this] { alMenu(); }),
                  .aOtraPalabra = pantalla.guard([this, categoria] { aOtraPalabra(categoria); })});
    // The hint gets the definition after enmascara has gone over it with the answer; the closing
    // panels get the two as they are.
    pista::nuevo(app, pantalla, solo::enmascara(definicion_, respuesta_));
}

// Nothing changes, not even the key's colour, when the guess yields no Jugada.
void Ronda::pulsa(char32_t tecla) {
    const std::optional<solo::Jugada> jugada = adivinanza_.pulsa(tecla);
    if (!jugada) return;

    // A key that uncovers only its accented partner costs no miss, but darkens all the same.
    teclado_.marca(tecla, jugada->primera.has_value());
    for (const int ficha : jugada->fichas) letras_.at(ficha).setVisible(true);

    // Tested before the hit, so the key that completes the word goes straight to gana and doesn't
    // play LetraCorrecta as well.
    if (adivinanza_.completa()) {
        gana();
    } else if (jugada->acierto()) {
        app_.MASTER.suena(Sonido::LetraCorrecta);
    } else if (adivinanza_.fallos() < kFallosMaximos) {
        patibulo_.avanza(adivinanza_.fallos());
    } else {
        ejecuta();
    }
}

void Ronda::gana() {
    app_.MASTER.suena(Sonido::AlivioGente);
    suenaLuego(700ms, Sonido::Yahoo);
    app_.Game.xp += solo::xpPorGanar(adivinanza_.fallos(), app_.Game.multiplicadorxp);
    gano::nuevo(app_, alElegir(), respuesta_, definicion_);
    solo::ronda::quizaPublicidad(app_, kPublicidad);
}

// The keyboard goes off at once, so no further key can reach pulsa during the scene. Counted from
// here, the scream comes at 0 ms, the blade at 300, the head on the floor and the blot at 500, the
// slide at 1500 and the panel at 4000.
void Ronda::ejecuta() {
    teclado_.apaga();
    // First, because it stops the manager's transitions, and the blot's are among them.
    patibulo_.decapita({.grito = 0ms,
                        .suelta = 100ms,
                        .suelo = teclado_.filaSuperior(),
                        .alCortar = [this] { patibulo_.grupo().toFront(); },
                        .victima = enlaces_.Carita});
    solo::ejecucion::salpica(app_, app_.manager, raiz_,
                             {.at = patibulo_.cara(), .salta = 500ms, .resbala = 2000ms});
    const Image bloqueo = solo::ejecucion::bloquea(app_, raiz_);

    suenaLuego(300ms, Sonido::Cuchilla);
    suenaLuego(500ms, Sonido::CabezaAlSuelo);
    suenaLuego(1500ms, Sonido::CabezaDeslizandose);
    app_.manager.after(4000ms, pantalla_, [this, bloqueo] {
        // Removed before the panel opens, or the image would still be there while the player has
        // to choose.
        bloqueo.remove();
        pierde();
    });
}

// Sets MASTER.SCORE outright, where gana adds to Game.xp.
void Ronda::pierde() {
    app_.MASTER.SCORE = solo::xpPorPerder(app_.Game.multiplicadorxp);
    app_.MASTER.estatus = shell::Estatus::Perdio;
    solo::perdio::nuevo(app_, app_.MASTER.idjuego, alElegir(), respuesta_, definicion_);
    patibulo_.reposa();
    solo::ronda::quizaPublicidad(app_, kPublicidad);
}

// The shop opens with the round left in place; the other two choices clear it.
void Ronda::elige(Eleccion eleccion) {
    switch (eleccion) {
        case Eleccion::Menu: alMenu(); break;
        case Eleccion::Tienda: progression::tienda::nuevo(app_); break;
        case Eleccion::Siguiente: aOtraPalabra(app_.MASTER.idjuego); break;
    }
}

void Ronda::alMenu() {
    raiz_.clear();
    enlaces_.APARECEMENU();
}

void Ronda::aOtraPalabra(int categoria) {
    raiz_.clear();
    enlaces_.APARECEJUEGO(categoria);
}

// Captures the app and the sound rather than this, so the delayed call needs nothing from the
// round.
void Ronda::suenaLuego(Millis espera, Sonido sonido) const {
    app_.manager.after(espera, pantalla_, [&app = app_, sonido] { app.MASTER.suena(sonido); });
}

}  // namespace

// The word is drawn first, so with none left the sounds and transitions already running are not
// touched.
Group nuevo(App& app, int categoria, const Enlaces& enlaces) {
    const std::optional<common::EntradaPalabra> entrada = solo::siguientePalabra(app, categoria);
    if (!entrada) {
        enlaces.APARECEMENU();
        return {};
    }
    app.MASTER.stop(Sonido::GenteVociando);
    // Has to come before the Ronda is built, as the round schedules its own effects on this same
    // manager.
    app.manager.cancelAll();

    // The root also receives the blot and the blocking image of the execution, so clearing it
    // takes them away together with the screen.
    const Group raiz = app.stage.group();
    const Group pantalla = raiz.group();
    pantalla.own<Ronda>(app, raiz, pantalla, categoria, *entrada, enlaces);
    return raiz;
}

}  // namespace leftovers::VS
