/*
 * Offers hints for a visit to the channel and pays them once enough pages have been requested.
 * checkYoutube shows the popup, whose button replaces it with a Visita: a full-screen veil with a
 * web view under a narrow header. The Visita counts the page requests, and its close button ends
 * the visit and calls premia if the count is high enough. premia sets the flag that checkYoutube
 * tests on entry, so a paid offer doesn't come back.
 */
#include "progression/oferta_del_canal.hpp"

#include "platform/services/web_view.hpp"
#include "ui/boton.hpp"
#include "ui/paneles.hpp"
#include "ui/resplandor.hpp"

namespace progression {
namespace {

// The popup's texts spell out +3 by hand, in ponPremios and in ponTextos, so a new number here has
// to be written there as well.
constexpr int kPistasDePremio = 3;
constexpr int kPaginasParaElPremio = 6;
constexpr double kLado = 241.5;
constexpr double kCabecera = 60;
constexpr Color kPergamino = rgb(241, 217, 166);

void premia(App& app) {
    app.MASTER.mensaje({.titulo = "Oferta Cargada\nSatisfactoriamente!",
                        .cuerpo =
                            "GRACIAS POR SUSCRIBIRTE!\n\nDe ese modo te enteras de más proyectos y colaboras "
                            "también. Recuerda invitar a tus amigos a jugar y regar la voz!",
                        .etiqueta1 = "BIEN!",
                        .imagen = Gesto::Encantado});
    // The flag and both kinds of hint are changed before the one save, so the record never stores
    // the reward without the mark that it was given.
    app.Game.checkedYoutube = true;
    app.Game.pistasletra += kPistasDePremio;
    app.Game.pistas += kPistasDePremio;
    app.guardaRegistro();
}

// The channel's page. A subscription cannot be seen from here, so browsing enough pages stands for it.
class Visita {
public:
    Visita(App& app, const Group& grupo) : app_(app), grupo_(grupo) {
        ui::velo(app_, grupo_, 1, kPergamino);
        muestraTras(4000ms, grupo_.text({.text = "CONFIRMANDO SUSCRIPCIÓN",
                                         .font = fuente,
                                         .size = 12,
                                         .at = {app_.centro.x, 20},
                                         .color = grey(0.1)}));
        // The way out appears only after 8 seconds, 4 after the message that a subscription is
        // being confirmed.
        muestraTras(
            8000ms,
            ui::boton(app_, grupo_, {.imagen = "btncerrar.png", .size = {22, 22.5}, .at = {app_.W - 20, 20}},
                      [this] { cierra(); }));
        // The page starts below the header, which keeps the message and the close button, both at
        // y = 20, clear of it. On a screen 568 high it gets 508.
        platform::openWebView(grupo_, *app_.plataforma.web,
                              {.topLeft = {0, kCabecera},
                               .size = {app_.W, app_.H - kCabecera},
                               .url = app_.plataforma.settings.channelPage,
                               .files = &app_.plataforma.files,
                               .onRequest = [this](const std::string&) { ++paginas_; }});
    }

private:
    // Hides the object at once and shows it when the wait is over; it is built beforehand, so the
    // timer has only to switch it on.
    void muestraTras(Millis espera, const Node& objeto) const {
        objeto.setVisible(false);
        app_.plain.after(espera, objeto, [objeto] { objeto.setVisible(true); });
    }

    void cierra() const {
        grupo_.remove();
        // Five requests earn nothing and leave checkedYoutube unset, so the offer can open again;
        // the sixth is enough.
        if (paginas_ >= kPaginasParaElPremio) premia(app_);
    }

    App& app_;
    Group grupo_;
    int paginas_ = 0;
};

void ponPremios(const Group& centro) {
    centro.image({.file = "rollopista.png", .size = {37.62, 47.5}, .at = {-26, -35}});
    centro.image({.file = "plumaletra.png", .size = {43.2, 41.28}, .at = {20, -36}, .rotation = -20});
    for (const double x : {-22.5, 22.5}) {
        centro.image({.file = "botoncirculointermitente.png",
                      .size = {25, 25},
                      .at = {x, -25},
                      .tint = {0.55, 0.1, 0.08}});
    }
    centro.text({.text = "+3      +3",
                 .font = fuente,
                 .size = 16,
                 .at = {0, -25},
                 .color = {1, 0.7, 0.1},
                 .embossed = true,
                 .emboss = kRelieveNegro});
}

void ponTextos(const Group& centro) {
    centro.text({.text = "OFERTA DE YOUTUBE",
                 .font = fuente,
                 .size = 16,
                 .at = {0, -100},
                 .color = kRojoOscuro,
                 .embossed = true});
    centro.text({.text = "Suscríbete a nuestro canal de\nYOUTUBE y recibirás\n+3 PISTAS PERGAMINO y\n+3 "
                         "PLUMAS REVELADORAS",
                 .font = fuente,
                 .size = 11,
                 .at = {0, 60},
                 .box = {200, 120}});
}

}  // namespace

void checkYoutube(App& app) {
    // What counts is whether a value is present, not which: a stored false would keep the offer
    // closed too.
    if (app.Game.checkedYoutube.has_value()) return;

    const Group popup = app.stage.group();
    ui::velo(app, popup, 0.7);
    const Image marco = popup.image({.file = "recuadrorojo.png", .size = {kLado, kLado}, .at = app.centro});
    ui::botonCerrar(
        app, popup, marco, [popup] { popup.remove(); }, ui::kInerte);
    ui::confeti(app, popup,
                {.bolas = app.centro - Vec{0, 20}, .chispas = app.centro - Vec{0, 60}, .deColores = false});
    ui::resplandor(app, popup,
                   {.at = {app.centro.x, 210 * app.ratioy}, .alphaCian = 0.1, .alphaBlanco = 0.05});

    // Prizes, texts and button are placed from the middle of the screen, so they stay together on
    // any size. The button's y is 241.5 / 2 - 36 = 84.75, which is 36 above the frame's lower
    // edge.
    const Group centro = popup.group(app.centro);
    ponPremios(centro);
    ponTextos(centro);
    ui::boton(app, centro,
              {.imagen = "botones/botonmarrongrande.png",
               .size = {174, 44},
               .at = {0, kLado / 2 - 36},
               .etiqueta = {"SUSCRIBIRME!", 14},
               .tacto = ui::kInerte},
              [&app, popup] {
                  // The visit hangs from the stage and not from popup, so it stays when popup is
                  // removed.
                  const Group visita = app.stage.group();
                  visita.own<Visita>(app, visita);
                  popup.remove();
              });
}

}  // namespace progression
