/*
 * Runs the two devices of a match and its ending. Each advance concerns one side: its blade sinks
 * a little, or, on the last tile, the blade is raised and the ending begins in a new group of the
 * front layer. The ending's callbacks then bring the banner, the answer and the results panel in
 * turn. A flag set at the start of the ending makes later advances do nothing.
 */
#include "legacy/segunda/AnimaOnline.hpp"

#include "legacy/segunda/resultados.hpp"
#include "online/M/escena_final.hpp"
#include "online/M/letrero_resultado.hpp"

namespace legacy::segunda {
namespace {

using online::Resultado;

// The results panel is laid out this much too low, and the ending then slides up by the same
// amount. The panel therefore comes to rest at 320 plus the margin.
constexpr double kSubida = 250;

// The veil for a defeat is centred above the middle, so it needs more height to reach the bottom.
// With H = 480 its centre is at 168 and its height 880, so it ends at 608; without the extra 400
// it would end at 408.
solo::ejecucion::Velo veloPara(const App& app, Resultado resultado) {
    // The veil shrinks with the scene on a low screen, and must still cover it.
    const double holgura = online::pantallaBaja(app) ? 1.25 : 1;
    if (resultado == Resultado::Victoria) {
        return {.size = Size{app.W, app.H + 200} * holgura, .at = app.centro, .iris = {0.25, 0.45}};
    }
    return {
        .size = Size{app.W, app.H + 400} * holgura, .at = {app.centro.x, 0.35 * app.H}, .iris = {0.6, 0.65}};
}

// On a plate, since they end up over the arena's props.
Group ponRespuesta(const Group& grupo, const ConfiguracionDeAnimacion& configuracion) {
    grupo.text({.text = '"' + configuracion.word + '"',
                .font = fuente,
                .size = 18,
                .at = {0, 390},
                .color = {0.85, 0.3, 0},
                .maxWidth = 290,
                .embossed = true});
    // Anchored by its top edge, so a long definition grows downwards, away from the word above it.
    grupo.text({.text = configuracion.definicion,
                .font = fuente,
                .size = 11,
                .at = {0, 403},
                .anchor = kTop,
                .color = grey(0.15),
                .box = {290, 0}});
    online::ponPlaca(grupo);
    return grupo;
}

}  // namespace

Owned<AnimaOnline> AnimaOnline::nuevo(App& app, const Group& fondo, const Group& frente,
                                      ConfiguracionDeAnimacion configuracion, Callback alSalir) {
    const Group escena = fondo.group();
    return escena.own<AnimaOnline>(app, escena, frente, std::move(configuracion), std::move(alSalir));
}

AnimaOnline::AnimaOnline(App& app, const Group& escena, const Group& frente,
                         ConfiguracionDeAnimacion configuracion, Callback alSalir)
    : app_(app),
      escena_(escena),
      frente_(frente),
      configuracion_(std::move(configuracion)),
      alSalir_(std::move(alSalir)) {
    online::encogeEnPantallaBaja(app, escena, 20);
    // The player's outfit goes first and his device is the left one, which fixes what `propias_`
    // and `ajenas_` mean from here on.
    const online::Dispositivos par = online::ponDispositivos(
        app, escena.group({0, -40}), {app.Game.patibuleraseleccionada, app.Game.caraseleccionada},
        configuracion_.oponente);
    propias_ = par.izquierda;
    ajenas_ = par.derecha;

    // Not before the card of the match screen has gone.
    escena.setAlpha(0);
    // The card lasts 20 beats of 500 ms, about 10 s, so the devices fade in some 2 s after it. A
    // longer card needs a longer delay here.
    app.manager.to(escena, {.alpha = 1, .time = 1000ms, .delay = 12'000ms});
}

// A value in `T` marks the advance as the player's own; otherwise `O` is read. With 3 of 7 tiles
// the blade sinks, and with 7 of 7 it is raised and the ending starts.
void AnimaOnline::Update(const online::AvancePartida& avance) {
    const bool propio = avance.T.has_value();
    const int encontradas = propio ? *avance.T : avance.O.value_or(avance.total);
    if (terminada_ || encontradas <= 0) return;

    const Image& navaja = (propio ? propias_ : ajenas_).navaja;
    if (encontradas < avance.total) return online::bajaNavaja(app_, navaja, encontradas, avance.total);
    online::alzaNavaja(app_, navaja);
    ejecuta(propio ? Resultado::Victoria : Resultado::Derrota);
}

void AnimaOnline::ejecuta(Resultado resultado) {
    terminada_ = true;
    grupo_ = frente_.group();
    const bool victoria = resultado == Resultado::Victoria;
    const auto alCaer = [this, resultado, victoria] {
        if (victoria) return ponLetrero(resultado);
        app_.manager.after(200ms, escena_, [this, resultado] {
            app_.manager.to(ajenas_.cara, {.alpha = 0, .time = 1000ms, .delay = 2000ms});
            ponLetrero(resultado);
        });
    };
    // The victim is whoever completed the word, so in a victory it is the player's own device.
    // Both callbacks are guarded by the scene because they use this object.
    const online::EscenaFinal final{
        .victima = victoria ? propias_ : ajenas_,
        .testigo = victoria ? ajenas_ : propias_,
        .velo = veloPara(app_, resultado),
        .alCaer = escena_.guard(alCaer),
        .alTerminar = escena_.guard([this, resultado] { ponResultados(resultado); })};
    const Group ejecucion = online::ponEscenaFinal(app_, grupo_, final);
    if (victoria) app_.plain.to(ejecucion, {.alpha = 0, .time = 1000ms, .delay = final.fin});
}

void AnimaOnline::ponLetrero(Resultado resultado) const {
    online::fichasDeResultado(app_, grupo_, resultado, 3000ms, 0ms);

    const Group textos = ponRespuesta(grupo_.group({app_.centro.x, 0}), configuracion_);
    textos.setVisible(false);
    app_.manager.after(1000ms, textos, [textos] { textos.setVisible(true); });
}

// The button's callback holds copies of the group and of `alSalir`, since leaving may destroy this
// object while the callback is still running.
void AnimaOnline::ponResultados(Resultado resultado) const {
    resultados::nuevo(app_, grupo_, kSubida + 320 + app_.margen.y, resultado,
                      [grupo = grupo_, alSalir = alSalir_] {
                          grupo.remove();
                          if (alSalir) alSalir();
                      });
    const auto sube = [this] { app_.manager.to(grupo_, {.y = -kSubida, .time = 400ms}); };
    // The devices fade first, and only then does the ending slide up.
    app_.plain.to(escena_, {.alpha = 0, .time = 600ms, .then = sube});
}

}  // namespace legacy::segunda
