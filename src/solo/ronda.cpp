/*
 * Runs one round from its layout to the end screen. Touched keys, the free first letter and the
 * quill all end in `Ronda::pulsa`, which updates the guess, opens tiles, moves the stage on and
 * calls `gana` or `pierde`. Both go through `decide`, whose flag makes later keys and the pause
 * button deaf, and both set MASTER.SCORE before `abreFinal` builds the end screen from it. The
 * Ronda object belongs to the round's group, and its timers are bound to that group because they
 * use `this`.
 */
#include "solo/ronda.hpp"

#include <algorithm>

#include "common/text.hpp"
#include "solo/adivinanza.hpp"
#include "solo/definicion.hpp"
#include "solo/ejecucion.hpp"
#include "solo/patibulo.hpp"
#include "solo/pausa.hpp"
#include "solo/pistas.hpp"
#include "solo/reglas.hpp"
#include "solo/tablero.hpp"
#include "solo/teclado.hpp"
#include "ui/boton.hpp"

namespace solo::ronda {
namespace {

using shell::Estatus;

// The word count sets the height at which the rows start, so the layout depends on both the answer
// and the screen.
std::vector<distribucionletras::Casilla> casillasDe(const App& app, const std::string& respuesta) {
    using namespace distribucionletras;
    return coloca(empaqueta(respuesta), kTablaSolo, alturaSolo(cuentaPalabras(respuesta), app.H));
}

// Members are built in the order of their declaration: `partida_` must precede `adivinanza_` and
// `tablero_`, which read the answer from it, and the order of the pieces is also their order on
// the screen.
class Ronda {
public:
    Ronda(App& app, const Group& grupo, Partida partida);

private:
    void colocaPiezas();
    void despejaTablero();
    void ponMusica();
    void ponPausa();
    void regalaLetra();
    void muestraDefinicion();
    void usaPluma();

    std::optional<Jugada> pulsa(char32_t tecla);
    std::optional<Jugada> pulsaPorElJugador(char32_t tecla);
    void decide();
    void gana();
    void pierde();
    Node ejecuta();
    void abreFinal(Estatus estatus);

    App& app_;
    const Group grupo_;
    const Partida partida_;
    Adivinanza adivinanza_{partida_.palabra.respuesta};
    bool decidida_ = false;

    // From the back.
    Patibulo patibulo_{app_, grupo_, {.base = 0.45 * app_.H, .descenso = 0.45 * (app_.H - 480)}};
    Tablero tablero_{app_, grupo_, casillasDe(app_, partida_.palabra.respuesta)};
    // A touched key goes straight to `pulsa`; `pulsaPorElJugador` is for keys that the round
    // presses itself.
    Teclado teclado_{app_, grupo_, {}, [this](char32_t tecla) { pulsa(tecla); }};
    Pluma pluma_{app_, grupo_, {.at = {30, 25}}, [this] { usaPluma(); }};
};

Ronda::Ronda(App& app, const Group& grupo, Partida partida)
    : app_(app), grupo_(grupo), partida_(std::move(partida)) {
    // `despejaTablero` corrects what `colocaPiezas` has placed, so it has to run after it.
    ponMusica();
    colocaPiezas();
    despejaTablero();
    ponPausa();
    ponPergamino(app_, grupo_, {.at = {30, 64}}, [this] { muestraDefinicion(); });
    regalaLetra();
}

// The more words, the higher the stage; on a short screen three words also shrink.
void Ronda::colocaPiezas() {
    const int palabras = distribucionletras::cuentaPalabras(partida_.palabra.respuesta);
    const double sobra = app_.H - 480;
    const Group& fichas = tablero_.grupo();
    fichas.setPosition({app_.margen.x, 0.35 * sobra});

    // With H = 568, `sobra` is 88: one or two words put the stage at 568 - 510 - 44 = 14, and
    // three or more at -26, with the tiles 10 lower.
    if (sobra >= 20) {
        patibulo_.grupo().setY(app_.H - (palabras < 3 ? 510 : 550) - sobra / 2);
        if (palabras >= 3) fichas.setY(fichas.y() + 10);
    } else if (palabras < 3) {
        patibulo_.grupo().setY(app_.H - (palabras == 1 ? 450 : 480));
    } else {
        patibulo_.grupo().setY(app_.H - 520);
        // A scale of 0.8 frees a fifth of the width, and the shift of 0.1 W puts half of that on
        // each side.
        fichas.setScale(0.8);
        fichas.setPosition({0.1 * app_.W + app_.margen.x, app_.H - 420 + sobra / 2});
    }
}

// On a short screen that placement lays a board of two rows over the foot of the stage, and large tiles on
// the keys. The board stands between the two, and the stage rises when they are too close together for it.
void Ronda::despejaTablero() {
    constexpr double kHolgura = 3;
    constexpr double kSubidaMaxima = 40;
    const Group& fichas = tablero_.grupo();
    const Group& escenario = patibulo_.grupo();
    const double suelo = teclado_.cima() - kHolgura;

    const Bounds ocupa = fichas.bounds();
    // What the board lacks between the stage's foot and the keys. With the foot at 200, `suelo` at
    // 300 and a board 120 high, the room is 97 and `falta` is 23, so the stage rises by 23.
    const double falta = ocupa.height() - (suelo - patibulo_.pie() - kHolgura);
    if (falta > 0) escenario.setY(escenario.y() - std::min(falta, kSubidaMaxima));
    // The foot is read again because the stage may just have risen. `ocupa` still holds, since the
    // tiles have not moved yet.
    const double techo = patibulo_.pie() + kHolgura;
    if (ocupa.top < techo) fichas.setY(fichas.y() + techo - ocupa.top);
    // The rise is capped at 40, so a board that lacks more than that must be shrunk to fit.
    tablero_.encogeHasta(suelo);
}

void Ronda::ponMusica() {
    app_.MASTER.suena(Sonido::FondoSin, 0, grupo_.guard([this] {
        // The round may have been decided before this callback runs; the loop would then play over
        // the sounds of its end.
        if (decidida_ || app_.MASTER.sonando(Sonido::MusicaMenu)) return;
        app_.MASTER.suena(Sonido::FondoCon, kSinFin);
    }));
}

// The pause would cancel the timer of the end screen, so it is deaf once the round is decided.
void Ronda::ponPausa() {
    const Image boton =
        grupo_.image({.file = "botones/16.png", .size = {22.5, 23.75}, .at = {app_.W - 25, 25}});
    const auto toca = [this, boton] {
        if (decidida_) return;
        app_.clic();
        ui::pop(app_, boton);
    };
    // The flag is tested again on release because a timer, such as that of the free letter, can
    // decide the round while the finger is down.
    const auto pausa = [this] {
        if (!decidida_) abrePausa(app_, grupo_, partida_.categoria);
    };
    boton.onPress({.began = toca, .released = pausa});
}

void Ronda::regalaLetra() {
    // Draws 1 to 5 give the first tile and 6 to 10 the last. The letter is played as a normal key,
    // so its other tiles open as well.
    const int ficha = app_.random.between(1, 10) <= 5 ? 0 : adivinanza_.total() - 1;
    app_.plain.after(500ms, grupo_, [this, ficha] { pulsaPorElJugador(adivinanza_.teclaDeFicha(ficha)); });
}

void Ronda::muestraDefinicion() {
    // The letters are read at each opening, so the masking follows the state of the guess at that
    // moment.
    abreDefinicion(app_, grupo_,
                   enmascara(partida_.palabra.definicion, common::encode(adivinanza_.letras())));
}

void Ronda::usaPluma() {
    if (!pluma_.quedan()) return;
    const std::optional<char32_t> tecla = pluma_.gasta(adivinanza_);
    if (!tecla) return;
    const std::optional<Jugada> jugada = pulsaPorElJugador(*tecla);
    // The key came from a hidden tile, so the play has opened at least one and `front` has
    // something to give.
    if (jugada) tablero_.resalta(jugada->primera.value_or(jugada->fichas.front()));
}

std::optional<Jugada> Ronda::pulsaPorElJugador(char32_t tecla) {
    teclado_.toca(tecla);
    return pulsa(tecla);
}

std::optional<Jugada> Ronda::pulsa(char32_t tecla) {
    if (decidida_) return std::nullopt;
    // Taken before the guess is updated, so that the loop can count up tile by tile. With 3 of 5
    // found and a key that opens 2, the first sounds (4 < 5) and the last does not, which leaves
    // the moment to the winning sound.
    int encontradas = adivinanza_.encontradas();
    std::optional<Jugada> jugada = adivinanza_.pulsa(tecla);
    if (!jugada) return std::nullopt;

    teclado_.marca(tecla, jugada->acierto());
    for (const int ficha : jugada->fichas) {
        tablero_.revela(ficha);
        if (++encontradas < adivinanza_.total()) app_.MASTER.suena(Sonido::LetraCorrecta);
    }

    if (adivinanza_.completa()) {
        gana();
    } else if (adivinanza_.fallos() >= partida_.limiteFallos) {
        // The miss that reaches the limit goes to the execution instead of moving the stage on one
        // more step.
        pierde();
    } else if (!jugada->acierto()) {
        patibulo_.avanza(adivinanza_.fallos());
    }
    return jugada;
}

void Ronda::decide() {
    // Set before anything else so that no later key, timer or pause can act on a finished round.
    decidida_ = true;
    teclado_.apaga();
    app_.MASTER.stopFondo();
}

void Ronda::gana() {
    decide();
    app_.MASTER.suena(Sonido::Win);
    // Two misses at multiplier 1 earn (3 + 6) * 100 = 900. It must be stored before `abreFinal`
    // runs 2 s later.
    app_.MASTER.SCORE = xpPorGanar(adivinanza_.fallos(), app_.Game.multiplicadorxp);
    tablero_.celebra();

    Timeline& manager = app_.manager;
    manager.after(2000ms, grupo_, [this] { abreFinal(Estatus::Gano); });
    manager.after(3700ms, grupo_, [this] { app_.MASTER.suena(Sonido::Yahoo); });
    manager.after(5000ms, grupo_, [this] { app_.MASTER.suena(Sonido::HipHop, kSinFin); });
    manager.after(9000ms, grupo_, [this] {
        if (app_.random.oneIn(5)) app_.MASTER.suena(Sonido::Barbaro);
    });
    // The callback takes `app` itself and not `this`, because the advert can outlast the round.
    quizaPublicidad(app_, 2300ms, [&app = app_] { app.log("tira publicidad"); });
}

void Ronda::pierde() {
    decide();
    const Node bloqueo = ejecuta();
    app_.manager.after(6500ms, grupo_, [this, bloqueo] {
        // The layer that blocks touches has to go before the end screen appears, or its buttons
        // could not be pressed.
        bloqueo.remove();
        app_.MASTER.stopFondo();
        app_.MASTER.SCORE = xpPorPerder(app_.Game.multiplicadorxp);
        abreFinal(Estatus::Perdio);
        patibulo_.reposa();
        quizaPublicidad(app_, 1300ms);
    });
}

// Gives the layer that keeps the touches away meanwhile.
Node Ronda::ejecuta() {
    ejecucion::suena(app_, app_.manager, grupo_, [this] { app_.MASTER.suena(Sonido::Tristeza, kSinFin); });
    // On the tallest screens the stage stands lower than the veil overhangs it.
    const Vec centro = app_.centro - Vec{0, std::max(0.0, patibulo_.grupo().y() - 100)};
    ejecucion::ponVelo(app_, patibulo_.grupo(),
                       {.size = {app_.W, app_.H + 200}, .at = centro, .iris = {0.5, 0.45}, .alpha = 0.9});
    patibulo_.decapita({.grito = ejecucion::kGrito,
                        .suelta = ejecucion::kSuelta,
                        .suelo = teclado_.filaSuperior(),
                        .alCortar = [this] { patibulo_.grupo().toFront(); }});

    const Group& raiz = app_.capas.gruporaiz;
    const Node mancha =
        ejecucion::salpica(app_, app_.plain, raiz, {.at = patibulo_.cara(), .size = {367, 406}});
    const Node bloqueo = ejecucion::bloquea(app_, raiz);
    // They lie outside the round, which an accepted invitation can take away at any moment.
    grupo_.onRemoved([mancha, bloqueo] {
        mancha.remove();
        bloqueo.remove();
    });
    return bloqueo;
}

void Ronda::abreFinal(Estatus estatus) {
    // The status comes first because the end screen picks its title from it while being built.
    // Inserting that screen into the game layer means that clearing the layer removes it together
    // with the round.
    app_.MASTER.estatus = estatus;
    app_.capas.grupojuego.insert(perdio::nuevo(app_, partida_.categoria, partida_.alElegir,
                                               partida_.palabra.respuesta, partida_.palabra.definicion));
}

}  // namespace

Group nuevo(App& app, Partida partida) {
    const Group grupo = app.capas.grupojuego.group();
    grupo.own<Ronda>(app, grupo, std::move(partida));
    return grupo;
}

void quizaPublicidad(App& app, Millis espera, Callback antes) {
    if (!app.random.oneIn(3)) return;
    // It outlasts the round, but goes with every other screen when an online match takes over.
    const Group pendiente = app.stage.group();
    app.plain.after(espera, pendiente, [&app, pendiente, antes = std::move(antes)] {
        pendiente.remove();
        // `antes` is optional, and calling an empty callback would throw.
        if (antes) antes();
        app.MASTER.anuncios.interstitial();
    });
}

}  // namespace solo::ronda
