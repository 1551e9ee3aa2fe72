/*
 * Runs the end of a match as a chain: the constructor starts the scene and its sounds, the landing
 * of the blade brings the lettering, and the end of the scene hides the devices and builds the bar
 * and the panel. The buttons are made hidden at the start and shown late. barra_ stands beside
 * raiz_ and not inside it, so the bar stays put when raiz_ slides up. The delayed steps that use
 * this object are tied to raiz_ or to groups within it.
 */
#include "online/M/finalpartida.hpp"

#include "online/M/escena_final.hpp"
#include "online/M/letrero_resultado.hpp"
#include "online/M/panel_resultado.hpp"
#include "online/apuestas.hpp"
#include "ui/boton.hpp"

namespace online {
namespace {

constexpr double kFilaDeBotones = 550;
constexpr Millis kFundidoDeVictoria = 5000ms;
constexpr Millis kSubida = 6500ms;

// The opening stands on the loser's device and reaches as far on every screen, short of the winner's.
solo::ejecucion::Velo veloSobre(const App& app, const PiezasDispositivo& perdedor) {
    constexpr double kAlcance = 175;
    const Size doble{2 * app.W, 2 * app.H};
    // Half way between frame and face, measured from centro because the iris is a share of a veil
    // centred there. On a 320 by 568 screen with centro at (160, 284), a loser on the left gives a
    // focus of (-80, -52.4) and an iris of about (0.375, 0.454).
    const Vec foco = (perdedor.madera.position() + perdedor.cara.position()) * 0.5 - app.centro;
    return {.size = doble,
            .at = app.centro,
            .iris = {0.5 + foco.x / doble.w, 0.5 + foco.y / doble.h},
            .apertura = kAlcance / doble.h};
}

// arena1 is left out because the constructor fades it on its own at kSubida.
void oculta(const PiezasDispositivo& piezas) {
    for (const Image& pieza : {piezas.navaja, piezas.madera, piezas.cara, piezas.gestos})
        pieza.setVisible(false);
}

}  // namespace

BotonesDelFinal ponBotonesDelFinal(App& app, const Group& grupo, double y, AvisosDelFinal avisos) {
    const auto boton = [&](const char* texto, const char* imagen, double dx, Callback accion) {
        return ui::boton(
            app, grupo,
            {.imagen = imagen,
             .size = {120.5, 49.5},
             .at = {app.centro.x + dx, y},
             .etiqueta = {.texto = texto, .size = 14, .color = kWhite, .pulsada = grey(0.5), .at = {0, -2}},
             .tacto = ui::kInerte},
            std::move(accion));
    };
    return {.revancha = boton("REVANCHA", "btnverde.png", 80, std::move(avisos.revancha)),
            .lobby = boton("LOBBY", "btnrojo.png", -80, std::move(avisos.lobby))};
}

FinalPartida::FinalPartida(App& app, const Group& grupo, DatosPartida partida, Resultado resultado,
                           const PiezasDispositivo& perdedor, const PiezasDispositivo& ganador,
                           AvisosDelFinal avisos)
    : app_(app),
      partida_(std::move(partida)),
      resultado_(resultado),
      avisos_(std::move(avisos)),
      barra_(grupo.group()),
      raiz_(grupo.group()),
      botonera_(raiz_.group()) {
    ponEscena(perdedor, ganador);
    solo::ejecucion::suena(app, app.plain, raiz_, [this] { suenaDesenlace(); });
    ponBotones();

    app.manager.to(raiz_, {.y = -subidaDelResultado(app), .time = 400ms, .delay = kSubida});
    // The definition and the prize rise to where the sand lies.
    app.plain.after(5000ms, raiz_, [&app] { app.log("quita elementos restantes"); });
    for (const Image& arena : {perdedor.arena1, ganador.arena1})
        app.plain.to(arena, {.alpha = 0, .time = 200ms, .delay = kSubida});
}

// They exist from the start, so that the opponent's leaving finds them whenever it comes.
void FinalPartida::ponBotones() {
    // Hiding the group and not the buttons keeps two matters apart: ponPanel can show the group
    // later without bringing back a REVANCHA that ocultaRevancha has hidden.
    botonera_.setVisible(false);
    const auto conAviso = [this](Callback accion) {
        return [this, accion] {
            app_.log("llamo a tirar la REVANCHA");
            accion();
        };
    };
    // REVANCHA goes through the coin check in pideRevancha, while LOBBY calls the caller's handler
    // directly.
    botones_ = ponBotonesDelFinal(
        app_, botonera_, kFilaDeBotones,
        {.revancha = conAviso([this] { pideRevancha(); }), .lobby = conAviso(avisos_.lobby)});
}

void FinalPartida::ponEscena(const PiezasDispositivo& perdedor, const PiezasDispositivo& ganador) {
    EscenaFinal escena{.victima = perdedor, .testigo = ganador, .velo = veloSobre(app_, perdedor)};
    // The pieces are copied into the handler, which runs seconds after the references passed in
    // here may have ended.
    escena.alTerminar = [this, perdedor, ganador] {
        oculta(perdedor);
        oculta(ganador);
        ponPanel();
    };
    if (victoria()) {
        escena.alCaer = [this] { ponLetrero(); };
    } else {
        // A defeat is shorter: the blade stops 15 lower than with the default freno, the scene
        // ends at 4 s instead of 6 s, and the lettering waits 200 ms after the landing.
        escena.freno = 35;
        escena.fin = 4000ms;
        escena.alCaer = [this] { app_.manager.after(200ms, raiz_, [this] { ponLetrero(); }); };
    }
    const Group grupo = ponEscenaFinal(app_, raiz_, std::move(escena));
    // A defeat keeps its scene opaque to the end. In a victory the fade starts at 5 s and lasts 1
    // s, so it finishes as the default fin of 6 s falls due.
    if (!victoria()) return;

    // The winner's smile fades with the scene, so the calm one comes back under it.
    app_.manager.to(grupo, {.alpha = 0, .time = 1000ms, .delay = kFundidoDeVictoria});
    app_.manager.after(kFundidoDeVictoria, grupo, [gestos = ganador.gestos] { gestos.setVisible(true); });
}

void FinalPartida::suenaDesenlace() {
    if (!victoria()) return app_.MASTER.suena(Sonido::Tristeza, kSinFin);
    app_.MASTER.stopFondo();
    app_.MASTER.suena(Sonido::Win);
    app_.MASTER.suena(Sonido::Yahoo);
}

void FinalPartida::ponLetrero() {
    letreroResultado(app_, raiz_,
                     {.resultado = resultado_, .palabra = partida_.palabra, .pista = partida_.pista});
}

void FinalPartida::ponPanel() {
    const Owned<BarraSuperior> barra = barraSuperior(app_, barra_, {.conMases = true, .fotoSuena = false});
    // The new bar has no XP slot filled, so the present state is drawn before panelResultado gets
    // the bar.
    barra.get()->avanzaXp();
    const Group panel = raiz_.group();
    panelResultado(app_, panel, barra, resultado_, partida_.apuesta);
    panel.insert(botonera_);
    app_.manager.after(3500ms, botonera_, [this] { botonera_.setVisible(true); });
}

void FinalPartida::pideRevancha() {
    // The coins are read at the press. A bet equal to them passes: 50 against 50 goes on, 51
    // against 50 shows the message and leaves the button for another try.
    if (partida_.apuesta > app_.Game.coronas) {
        app_.MASTER.mensaje(coronasInsuficientes());
        return;
    }
    // Goes first, because the handler may remove the screen and these members with it.
    botones_.revancha.remove();
    avisos_.revancha();
}

void FinalPartida::ocultaRevancha() {
    app_.log("FUNCTION OCULTA REVANCHA");
    botones_.revancha.setVisible(false);
    botones_.lobby.setX(app_.centro.x);
}

Owned<FinalPartida> finalpartida::nuevo(App& app, const Group& padre, const DatosPartida& partida,
                                        Resultado resultado, const PiezasDispositivo& piezasOponente,
                                        const PiezasDispositivo& piezasPropias, AvisosDelFinal avisos) {
    const Group grupo = padre.group();
    // The caller tells the pieces apart by player, the constructor by loser and winner. Any result
    // but Victoria makes the player's own device the loser's.
    const bool victoria = resultado == Resultado::Victoria;
    return grupo.own<FinalPartida>(app, grupo, partida, resultado, victoria ? piezasOponente : piezasPropias,
                                   victoria ? piezasPropias : piezasOponente, std::move(avisos));
}

}  // namespace online
