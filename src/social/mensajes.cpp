/*
 * Shows the inbox as a popup: the panel is built at once with a waiting text, and the server's
 * answer then either changes that text or replaces it with one row per message. A row's buttons
 * call the server and finish in a shared callback, which on success removes the row and has
 * `ordena` close the gap and recount. Without a logged-in user the popup only explains that a
 * login is needed.
 */
#include "social/mensajes.hpp"

#include <utility>

#include <fmt/core.h>

#include "social/adornos.hpp"
#include "ui/paneles.hpp"

namespace social::mensajes {
namespace {

using shell::MensajeBuzon;

// It ends above the frame's gilt corners.
constexpr Size kLista{301.9, 346};

// The x values in a row are measured from its left edge; those of the buttons are their centres.
constexpr double kXDelTexto = 54;
constexpr double kAnchoDelTexto = 180;
constexpr Size kBoton{22.5, 23.75};
// A request's reject and accept stand a fingertip apart, so that a finger meant for one never covers the
// other, and its words end short of the reject.
constexpr double kYema = 40;
constexpr double kXDeAceptar = 275;
constexpr double kXDeRechazar = kXDeAceptar - kBoton.w - kYema;
// The reject stands at 275 - 22.5 - 40 = 212.5. Taking off half a button, a gap of 4 and the 54
// where the text starts leaves 143.25 for the words, against 180 in other messages.
constexpr double kAnchoJuntoAlRechazo = kXDeRechazar - kBoton.w / 2 - 4 - kXDelTexto;

// The requester hears of it only once the friendship stands.
void acepta(App& app, const MensajeBuzon& solicitud, shell::OyenteDeExito oyente) {
    app.servermanager.updateAmigos(
        solicitud.desde, solicitud.id, [&app, solicitud, oyente = std::move(oyente)](bool exito) {
            // On success this removes the row whose button was tapped, so what follows uses only
            // the captured copy of the request. On failure the row stays, and nothing is sent to
            // the requester.
            oyente(exito);
            if (!exito) return;
            app.servermanager.enviaMensaje(
                {.id = solicitud.id,
                 .hacia = solicitud.desde,
                 .tipo = MensajeBuzon::Tipo::SolicitudAceptada,
                 .titulo = "Solicitud de Amistad Aceptada!",
                 .cuerpo = app.Game.nombre + " Aceptó tu solicitud, ya puedes invitarlo una partida."});
        });
}

// The title keeps to one line, since the body starts right under it.
void ponTextos(const Group& fila, const MensajeBuzon& mensaje, double ancho) {
    fila.text({.text = mensaje.titulo,
               .font = fuente,
               .size = 8,
               .at = {kXDelTexto, -7},
               .anchor = kLeft,
               .color = grey(0.1),
               .maxWidth = ancho,
               .embossed = true});
    fila.text({.text = mensaje.cuerpo,
               .font = fuente,
               .size = 6,
               .at = {kXDelTexto, 8},
               .anchor = kLeft,
               .color = grey(0.3),
               .box = {ancho, 18},
               .align = Align::Left,
               .embossed = true});
}

class Buzon {
public:
    // The veil is made while the members are initialised, before `ponPanel`, so it lies behind the
    // panel.
    Buzon(App& app, const Group& grupo, Callback alCerrar)
        : app_(app), grupo_(grupo), alCerrar_(std::move(alCerrar)), velo_(ui::veloTardio(app, grupo)) {
        ponPanel();
        if (!app.Game.idusuario) {
            explica("Debes iniciar sesión\npara poder recibir mensajes\n\nIntenta loguearte con Facebook!");
            // Returning here keeps the explanation on show, as no request is made whose answer
            // could replace it.
            return;
        }
        app.servermanager.getMensajes(grupo.guard([this](const auto& respuesta) { recibe(respuesta); }));
    }

private:
    void ponPanel() {
        const ui::PanelRojo panel = ui::panelRojo(app_, grupo_, 0.6 * app_.H - app_.margen.y / 2);
        ui::entraLatiendo(app_, panel.arriba);
        ui::botonCerrar(
            app_, grupo_, panel.arriba, [this] { cierra(); }, ui::kMudo);

        const Vec esquina{panel.borde.left + 2, panel.borde.top + 42};
        lista_ =
            grupo_.scrollView({.topLeft = esquina, .size = kLista, .bounce = true, .padding = 10}).content();
        titulo_ = grupo_.text({.text = "Tus Mensajes",
                               .font = fuente2,
                               .size = 18,
                               .at = {app_.centro.x, panel.borde.top + 25},
                               .color = kRojoOscuro,
                               .embossed = true});
        // Stays blank until `ordena` first counts the rows. It is placed from the title's first
        // position, so when `recibe` lifts the title by 5 the distance between them grows from 10
        // to 15.
        cuenta_ = grupo_.text(
            {.font = fuente, .size = 7, .at = titulo_.position() + Vec{0, 10}, .color = grey(0.3)});
        estado_ = grupo_.text({.text = "...Buscando mensajes...",
                               .font = fuente,
                               .size = 14,
                               .at = esquina + Vec{kLista.w / 2, 180},
                               .color = kColorDeEstado,
                               .box = {260, 100},
                               .embossed = true});
    }

    // Replaces the waiting text with a longer one, lifted by 20 to make room. The lift would add
    // up if this ran twice on one popup.
    void explica(const char* texto) const {
        estado_.setText(texto);
        estado_.setY(estado_.y() - 20);
    }

    void recibe(const shell::Respuesta<std::vector<MensajeBuzon>>& respuesta) {
        if (respuesta.error)
            return explica("Error, no pudimos conectar\ncon tus mensajes\n\nIntenta más tarde!");
        // A missing list and an empty one both count as having nothing to read.
        if (!respuesta.datos || respuesta.datos->empty())
            return estado_.setText("Has leido todos tus Mensajes!");

        estado_.remove();
        titulo_.setY(titulo_.y() - 5);
        // Rows are made without a height of their own; `ordena` then places them all in one go.
        for (const MensajeBuzon& mensaje : *respuesta.datos) ponFila(mensaje);
        ordena();
    }

    void ponFila(const MensajeBuzon& mensaje) {
        const Group fila = lista_.group();
        fila.image(
            {.file = "btnncategoria.png", .size = {282, 41.65}, .at = {kLista.w / 2, 0}, .alpha = 0.4});
        const bool solicitud = mensaje.tipo == MensajeBuzon::Tipo::SolicitudDeAmistad;
        ponTextos(fila, mensaje, solicitud ? kAnchoJuntoAlRechazo : kAnchoDelTexto);
        ponRemitente(app_, fila, mensaje.desde, {32, 1});

        // Shared by delete, reject and accept. If the server refuses, the row stays as it was and
        // can be tapped again.
        const auto quita = fila.guard([this, fila](bool exito) {
            if (!exito) return;
            fila.remove();
            ordena();
        });
        // Rejecting a request is the same call as deleting an ordinary message; nothing is sent to
        // the requester from here.
        const auto borra = [this, id = mensaje.id, quita] {
            app_.servermanager.deleteNotificaciones(id, quita);
        };
        if (solicitud) {
            ponBoton(fila, "botones/09.png", kXDeRechazar, borra);
            // Accepting goes through `updateAmigos` with the message's id, without a call to
            // `deleteNotificaciones`, and the row leaves once that succeeds.
            ponBoton(fila, "botones/10.png", kXDeAceptar,
                     [this, mensaje, quita] { acepta(app_, mensaje, quita); });
        } else {
            ponBoton(fila, "botones/13.png", 270, borra);
        }
    }

    void ponBoton(const Group& fila, const char* imagen, double x, Callback accion) const {
        ui::boton(app_, fila, {.imagen = imagen, .size = kBoton, .at = {x, 0}, .tacto = ui::kMudo},
                  std::move(accion));
    }

    // Rows stand 45 apart, at 35, 80, 125 and so on. Every child of `lista_` is placed and counted
    // as a message, so anything else put in it would spoil both; the status text lives in `grupo_`
    // for that reason too.
    void ordena() const {
        int filas = 0;
        for (const Node& fila : lista_.children()) fila.setY(45 * ++filas - 10);
        cuenta_.setText(fmt::format("({}) No Leidos.", filas));
    }

    void cierra() {
        // Only the first tap counts, so `alCerrar_` cannot run twice while the popup slides.
        if (std::exchange(cerrado_, true)) return;
        // The veil goes at once, while the panel still needs 500 ms to leave by the top.
        velo_.remove();
        if (alCerrar_) alCerrar_();
        app_.plain.to(grupo_, {.y = -app_.H, .time = 500ms, .remove = true});
    }

    App& app_;
    Group grupo_;
    Callback alCerrar_;
    Image velo_;
    Group lista_;
    Text titulo_;
    Text cuenta_;
    Text estado_;
    bool cerrado_ = false;
};

}  // namespace

Group nuevo(App& app, Callback alCerrar) {
    const Group grupo = app.stage.group();
    // The group owns the popup object, whose callbacks use `this`; the two are meant to end
    // together.
    grupo.own<Buzon>(app, grupo, std::move(alCerrar));
    return grupo;
}

}  // namespace social::mensajes
