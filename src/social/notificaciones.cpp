/*
 * Puts notices on top of whatever screen is open. Invitations and system banners wait in a queue,
 * and `NEXT` shows the front one whenever none is on show; the end of a banner, by answer, by time
 * or by removal, leads back to `NEXT`. Bubbles skip the queue and are only counted, which sets
 * their height on the screen. Other types draw nothing, though the caller still gets a group.
 */
#include "social/notificaciones.hpp"

#include "common/text.hpp"
#include "social/adornos.hpp"
#include "ui/boton.hpp"

namespace social {
namespace {

using Tipo = Notificacion::Tipo;

// Also how far above the screen a banner starts and a system banner ends.
constexpr double kAltoDelCartel = 60;
constexpr Size kNube{125, 101};

void dibujaCartel(App& app, const Group& cartel, const Notificacion& notificacion) {
    constexpr double kAltoDelMarco = 322;
    // The frame is far taller than the banner: centred at 60 - 161 = -101, it shows its lower edge
    // at 60 while the rest reaches up to -262, beyond the top.
    cartel.image({.file = "recuadrorojo.png",
                  .size = {app.W, kAltoDelMarco},
                  .at = {app.centro.x, kAltoDelCartel - kAltoDelMarco / 2},
                  .rotation = 180});
    cartel.text({.text = notificacion.nombre + ", " + notificacion.titulo,
                 .font = fuente,
                 .size = 9,
                 .at = {12, 8},
                 .anchor = kLeft,
                 .color = grey(0.3),
                 .maxWidth = app.W - 24,
                 .embossed = true});
    cartel.text({.text = notificacion.texto,
                 .font = fuente,
                 .size = 8,
                 .at = {app.W - 12, 26},
                 .anchor = kRight,
                 .color = grey(0.1),
                 .box = {app.W - 60, 22},
                 .align = Align::Left,
                 .embossed = true});
    ponRemitente(app, cartel, notificacion.usuario, {20, 40});
}

// The cloud swings in from one edge of the screen, stays to be read and leaves the same way.
Group dibujaBurbuja(App& app, const Notificacion& burbuja, double y) {
    const std::string texto = common::replaceAll(burbuja.titulo, "//", "\n");
    // Someone else's text of more than 10 bytes, counted after the line breaks are put in, gets a
    // cloud of 81.25 by 65.65; the rest get 62.5 by 50.5.
    const Size medida = kNube * (!burbuja.propio && texto.size() > 10 ? 0.65 : 0.5);
    const double borde = burbuja.propio ? app.W : 0;
    const double sentido = burbuja.propio ? -1 : 1;
    // Half a cloud in from its edge, so that it just fits on the screen: on a width of 320, a
    // small cloud rests at 31.25, or at 288.75 for the player's own.
    const double reposo = borde + sentido * medida.w / 2;

    const Group grupo = app.stage.group();
    const Image nube =
        grupo.image({.file = "nubecitatxt.png", .size = medida, .at = {borde, y}, .rotation = 25 * sentido});
    nube.setScale({sentido, 1});
    app.plain.to(nube, {.x = reposo, .rotation = 0, .time = 300ms});

    // Text and gesture move with the cloud in the same 300 ms, but stop 8 further in than its
    // centre.
    const auto acompana = [&](const Node& contenido) {
        app.plain.to(contenido, {.x = reposo + 8 * sentido, .rotation = -1, .time = 300ms});
    };
    acompana(grupo.text({.text = texto,
                         .font = fuente,
                         .size = 9,
                         .at = {borde, y - 4},
                         .color = {0.1, 0.1, 0.15},
                         .box = {medida.w - 28, medida.h * 0.6},
                         .middle = true,
                         .embossed = true,
                         .rotation = 25}));
    if (burbuja.im) {
        acompana(grupo.image(
            {.file = ui::imagenDeGesto(*burbuja.im), .size = {41.4, 41.2}, .at = {borde, y - 5}}));
    }
    // Over by 2700 ms, before `ponBurbuja` removes the group at 3300 ms.
    app.plain.to(grupo, {.x = borde - 100 * sentido, .alpha = 0.4, .time = 200ms, .delay = 2500ms});
    return grupo;
}

}  // namespace

Notificaciones::Aviso Notificaciones::nuevo(Notificacion notificacion) {
    // Made even for a banner that has to wait, so that the caller can move or withdraw it before
    // it is drawn.
    const Group grupo = app_.stage.group();
    const Tipo tipo = notificacion.tipo;
    if (tipo == Tipo::Burbuja) {
        ponBurbuja(notificacion, grupo);
    } else if (tipo == Tipo::Invitacion || tipo == Tipo::Sistema) {
        enEspera_.push_back({std::move(notificacion), grupo});
        NEXT();
    }
    return {grupo, [this, grupo, tipo] {
                // The parent is compared because another banner may be on show by now, and that
                // one must not be ended.
                if (tipo == Tipo::Invitacion && desplegada_.parent() == grupo) termina(desplegada_);
            }};
}

void Notificaciones::NEXT() {
    // Entries whose group was removed while they waited are dropped, and the loop goes on to the
    // next. It stops once `despliega` has set `desplegada_`.
    while (!desplegada_ && !enEspera_.empty()) {
        const Entrada entrada = std::move(enEspera_.front());
        enEspera_.pop_front();
        if (entrada.grupo) despliega(entrada);
    }
}

void Notificaciones::despliega(const Entrada& entrada) {
    const Group grupo = entrada.grupo;
    // A screen opened while the banner waited would hide it.
    grupo.toFront();
    // The banner is a child of the caller's group, so removing either one takes it off the screen.
    const Group cartel = desplegada_ = grupo.group();
    // Whoever holds the group may remove it at any time.
    cartel.onRemoved([this] { NEXT(); });
    dibujaCartel(app_, cartel, entrada.notificacion);

    grupo.setY(-kAltoDelCartel);
    grupo.setAlpha(0);
    app_.plain.to(grupo, {.y = 0.8 * app_.display.safeTop(), .alpha = 1, .time = 500ms, .delay = 100ms});

    const auto acaba = [this, cartel] { termina(cartel); };
    if (entrada.notificacion.tipo == Tipo::Invitacion) {
        // An invitation left alone for 5 s ends without its callback being called: silence is not
        // reported as a refusal.
        app_.manager.after(5000ms, cartel, acaba);
        ponRespuestas(cartel, entrada.notificacion);
    } else {
        app_.plain.to(grupo,
                      {.y = -kAltoDelCartel, .alpha = 0, .time = 500ms, .delay = 8000ms, .then = acaba});
    }
}

void Notificaciones::ponRespuestas(const Group& cartel, const Notificacion& invitacion) {
    // Copied because `invitacion` belongs to a local of `NEXT`, which is gone by the time a button
    // is tapped. The bet is copied below for the same reason.
    const auto responde = invitacion.callback;
    ui::boton(app_, cartel,
              {.imagen = "botones/botonmarron.png",
               .size = {84.35, 21.7},
               .at = {app_.centro.x - 40, 47},
               .etiqueta = {.texto = "Ahora No", .size = 12, .color = kRojoOscuro, .pulsada = grey(0.5)}},
              [this, cartel, responde] {
                  if (responde) responde(std::nullopt);
                  termina(cartel);
              });
    ui::boton(app_, cartel,
              {.imagen = "botones/botonlargo.png",
               .size = {91.96, 22.66},
               .at = {app_.centro.x + 78, 47},
               .etiqueta = {.texto = "Entrar", .size = 13, .color = {0.1, 0.45, 0.05}, .pulsada = grey(0.5)}},
              [this, cartel, responde, apuesta = invitacion.apuesta] {
                  // The banner ends before the answer is given, so the next one in the queue may
                  // already be on show when `responde` runs.
                  termina(cartel);
                  if (responde) responde(apuesta);
              });
}

void Notificaciones::termina(const Group& cartel) {
    // Removal already calls `NEXT` through `onRemoved`; the call below then finds a banner on show
    // or an empty queue and does nothing. `descarta` passes `desplegada_` itself, which may name
    // the next banner after this line, so `cartel` must not be used past it.
    cartel.remove();
    NEXT();
}

// Nobody keeps the empty group of a bubble, so it goes with the bubble rather than pile up on the stage.
void Notificaciones::ponBurbuja(const Notificacion& burbuja, const Group& vacio) {
    // The player's own farewell shows no bubble; the same words from someone else do.
    if (burbuja.propio && burbuja.titulo == "Me Fui!") return vacio.remove();
    ++burbujas_;
    // The count includes this bubble: the first stands at y = 60, and one that comes while it is
    // still up stands at 100.
    const Group grupo = dibujaBurbuja(app_, burbuja, 20 + 40 * burbujas_);
    app_.plain.after(3300ms, [this, grupo, vacio] {
        grupo.remove();
        vacio.remove();
        --burbujas_;
    });
}

}  // namespace social
