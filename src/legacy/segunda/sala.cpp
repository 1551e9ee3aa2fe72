/*
 * Runs the main panel of the hub, whose state lives in an object owned by the panel's own group.
 * Building it draws the frame, the buttons, the list, the player's code and the search bar, and
 * last asks the server for the friends. The answer replaces a waiting notice with a grid of
 * friends, a word for those who have none, or a disconnected state without the search button. What
 * the player chooses is passed on through the callbacks in `Avisos`; the rules are opened here.
 */
#include "legacy/segunda/sala.hpp"

#include <utility>

#include <fmt/core.h>

#include "legacy/segunda/reglas.hpp"
#include "social/adornos.hpp"
#include "social/buscaamigos.hpp"
#include "social/generaamigos.hpp"
#include "ui/boton.hpp"
#include "ui/paneles.hpp"

namespace legacy::segunda::sala {
namespace {

constexpr Size kLista{280, 222};

class Sala {
public:
    // The veil is made before the frame because the fields are initialised in the order they are
    // declared. In the body, the request for friends comes last: its answer writes in `lista_` and
    // changes both stored buttons.
    Sala(App& app, const Group& panel, Avisos avisos)
        : app_(app),
          panel_(panel),
          avisos_(std::move(avisos)),
          velo_(ui::veloTardio(app, panel)),
          marco_(ui::panelRojo(app, panel, app.centro.y + 50)) {
        ui::botonCerrar(app_, panel_, marco_.arriba, [this] { cierra(); });
        verReglas_ = ponBoton("Ver Reglas", "botones/botonmarron.png", -68, [this] { abreReglas(); });
        buscar_ = ponBoton("Buscar Oponente", "btnamarillo.png", 68, [this] { busca(); });
        ponLista();
        ponCodigo();
        ponBuscador();
        pideAmigos();
    }

private:
    Vec desdeArriba(double dy) const { return {app_.centro.x, marco_.borde.top + dy}; }

    // `dx` is measured from the middle of the screen. The two buttons, 126 wide at -68 and 68,
    // leave a gap of 10 between them.
    Button ponBoton(const char* texto, const char* imagen, double dx, Callback accion) const {
        return ui::boton(app_, panel_,
                         {.imagen = imagen,
                          .size = {126, 32},
                          .at = {app_.centro.x + dx, marco_.borde.bottom - 36},
                          .etiqueta = {.texto = texto, .color = kRojoOscuro}},
                         std::move(accion));
    }

    void ponLista() {
        panel_.text({.text = "Sala de Juegos",
                     .font = fuente,
                     .size = 20,
                     .at = desdeArriba(28),
                     .color = kRojoOscuro,
                     .embossed = true});
        // Only the content of the scroll view is kept, since later texts and the grid go inside
        // it. The view ends 268 below the frame's top, above the code at 283.
        lista_ =
            panel_
                .scrollView({.topLeft = desdeArriba(46) - Vec{kLista.w / 2, 0}, .size = kLista, .padding = 8})
                .content();
        escribe("Selecciona un amigo para retarlo a jugar!", 11, 10);
    }

    Text escribe(const char* texto, double size, double y) const {
        return lista_.text({.text = texto,
                            .font = fuente,
                            .size = size,
                            .at = {kLista.w / 2, y},
                            .color = social::kColorDeEstado,
                            .box = {kLista.w - 30, 0}});
    }

    void ponCodigo() const {
        const auto& idjugador = app_.Game.idjugador;
        // A player with id 77 reads "#   0012775000". The text is made once, so an id that arrives
        // later doesn't appear in an open panel.
        panel_.text({.text = "Tu Código es " + (idjugador ? fmt::format("#   0012{}5000", *idjugador)
                                                          : "Estamos Procesando tu código..."),
                     .font = fuente,
                     .size = 12,
                     .at = desdeArriba(283),
                     .color = kRojoOscuro,
                     .maxWidth = 260,
                     .embossed = true});
    }

    void ponBuscador() const {
        const Group barra = panel_.group(desdeArriba(318));
        barra.image({.file = social::kBanda, .size = {262, 44}});
        barra.image({.file = "lupa.png", .size = {28, 28}, .at = {-106, 0}});
        barra.text({.text = "Busca tus amigos con su código aquí, así podrás solicitar su amistad, compartir "
                            "con ellos .",
                    .font = fuente,
                    .size = 9,
                    .at = {18, 0},
                    .box = {206, 0},
                    .align = Align::Left});
        ui::pulsable(app_, barra, [&app = app_] { social::buscaamigos::nuevo(app); },
                     {.crece = true, .quieto = true});
    }

    void pideAmigos() {
        const Text buscando = escribe("...Buscando tus amigos...", 12, kLista.h / 2);
        // An error shows the disconnected state. An answer without data only takes the notice away
        // and leaves the heading.
        app_.servermanager.onlineAmigos(buscando.guard([this, buscando](const auto& respuesta) {
            buscando.remove();
            if (respuesta.error) return muestraDesconexion();
            if (!respuesta.datos || !respuesta.datos->data) return;
            // The answer is copied into the timer, which runs after this callback and its
            // reference are gone.
            app_.manager.after(200ms, lista_, [this, amigos = *respuesta.datos] { muestraAmigos(amigos); });
        }));
    }

    void muestraDesconexion() const {
        escribe(
            "DESCONECTADO!\n\nDebes tener conexión para retar a un amigo y jugar en el modo multijugador.",
            12, kLista.h / 2);
        // Without a connection there is nobody to search for, so the rules button moves to the
        // middle of the row.
        buscar_.setVisible(false);
        verReglas_.setX(app_.centro.x);
    }

    // `amigos.data` must hold a value; `pideAmigos` checks it before setting the timer.
    void muestraAmigos(const shell::RespuestaAmigos& amigos) {
        const std::vector<shell::FilaAmigo>& filas = *amigos.data;
        if (filas.empty()) {
            escribe("No tienes amigos jugando", 15, 70);
            escribe("Dile a tus amigos que descarguen\n\nVuzezezuruza\n\nAsí podrás enfrentarlos!", 11, 135);
            return;
        }
        // The grid is laid out for a list as wide as the screen, with a taller heading.
        const Group rejilla = lista_.group({4, -20});
        rejilla.setScale(0.93);
        social::GeneraAmigos generaamigos(app_);
        // The ids given back count from 1, so id 3 is `filas.at(2)`. The rows and `reta` are
        // captured as copies, because the local generator and `amigos` end with this method, long
        // before a friend is touched.
        generaamigos.CBACK = [reta = avisos_.reta, filas](int id) { reta(filas.at(id - 1)); };
        for (const shell::FilaAmigo& amigo : filas) generaamigos.nuevo(rejilla, amigo, amigos.fechahoy);
    }

    // The panel is only made transparent, to come back as it was. The rules go beside it, in its
    // parent: inside the panel they would be transparent too.
    void abreReglas() const {
        panel_.setAlpha(0);
        panel_.parent().insert(reglas::nuevo(app_, [panel = panel_] { panel.setAlpha(1); }));
    }

    void busca() {
        // `exchange` gives the old value, so a second tap while the probe is under way does
        // nothing. Only the failure lowers the flag again; after a success the button stays spent.
        if (std::exchange(sondeando_, true)) return;
        app_.MASTER.internet(panel_.guard(avisos_.busca), panel_.guard([this] {
            sondeando_ = false;
            panel_.insert(app_.MASTER.mensaje(sinInternet()));
        }));
    }

    // The first veil goes at once and a nearly invisible one is laid over the contents, so the
    // screen clears before the panel has finished sliding up by a full screen height.
    void cierra() {
        velo_.remove();
        ui::velo(app_, panel_, 0.01);
        avisos_.alCerrar();
        app_.manager.to(panel_, {.y = -app_.H, .time = 500ms, .then = avisos_.alIrse});
    }

    App& app_;
    Group panel_;
    Avisos avisos_;
    Image velo_;
    ui::PanelRojo marco_;
    Group lista_;
    Button verReglas_;
    Button buscar_;
    bool sondeando_ = false;
};

}  // namespace

shell::Mensaje sinInternet() {
    return {.titulo = "Desconectado",
            .cuerpo = std::string(kSinInternet) + ".\n\nVerifica e intenta nuevamente.",
            .etiqueta1 = "Entendido",
            .imagen = Gesto::Noqueado};
}

void nuevo(App& app, const Group& padre, Avisos avisos) {
    const Group panel = padre.group();
    panel.own<Sala>(app, panel, std::move(avisos));
}

}  // namespace legacy::segunda::sala
