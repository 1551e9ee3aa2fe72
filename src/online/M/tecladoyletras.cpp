/*
 * Turns keys, quill presses, seconds and news from the match into changes of the turn and of the
 * screen. Each of them is an event that goes through mueve, which gets the effects from the motor
 * or, without one, from juega on the board's own turno_, then draws the turn and carries out the
 * effects in order. The keyboard and the hints live in mandos_, a group inside grupo_, so they can
 * go while the tiles and the clock stay. The function tecladoyletras::nuevo joins such a board to
 * a match and adds the buttons around it.
 */
#include "online/M/tecladoyletras.hpp"

#include "common/text.hpp"
#include "online/M/dispositivos.hpp"
#include "online/M/marcador.hpp"
#include "online/M/mensajes_rapidos.hpp"
#include "online/M/retrato.hpp"
#include "solo/definicion.hpp"
#include "ui/boton.hpp"

namespace online {
namespace {

namespace distribucion = solo::distribucionletras;

using Paso = Turno::Paso;

constexpr double kTecladoEnEspera = 0.35;

// No value means no limit. Plumas::Ninguna gets none either, since its board takes the quill
// itself away.
std::optional<int> limiteDe(Plumas plumas) {
    return plumas == Plumas::Tres ? std::optional(kPlumasPorPartida) : std::nullopt;
}

// Small enough to stand between the player's own device and the screen's edge.
solo::AspectoDePista aspectoDePista(const App& app, double y) {
    return {.at = {app.W - 21.5, y}, .color = kRojoOscuro, .escala = 0.72};
}

std::vector<distribucion::Casilla> casillasDe(const App& app, const std::string& palabra) {
    const int palabras = distribucion::cuentaPalabras(palabra);
    // More words need more rows, so the tiles start higher: 70 below the centre for one word, 40
    // for two and 20 beyond that.
    const double bajoElCentro = palabras == 1 ? 70 : palabras == 2 ? 40 : 20;
    return distribucion::coloca(distribucion::empaqueta(palabra), distribucion::kTablaOnline,
                                app.centro.y + bajoElCentro + distribucion::kAlzado);
}

// Scales a group without moving the point of its parent at `fijo`.
void encoge(const Group& grupo, double factor, Vec fijo) {
    // Scaling alone would move the group's content towards its own origin, so the distance to
    // `fijo` shrinks by the same factor. With the group at 100, `fijo` at 160 and a factor of 0.8,
    // the new position is 160 - 60 * 0.8 = 112.
    grupo.setScale(grupo.scale() * factor);
    grupo.setPosition(fijo + (grupo.position() - fijo) * factor);
}

void colocaFichas(const App& app, const Group& fichas, int palabras, double techoDelTeclado) {
    fichas.setX(app.margen.x);
    if (pantallaBaja(app)) encoge(fichas, 0.8, app.centro);
    // Comes after the shrinking and before the bounds are read, so the check against the keyboard
    // sees the tiles where they will really stand.
    fichas.setY(fichas.y() + (palabras == 2 ? 10 : palabras == 3 ? 20 : 0));

    // Three rows of large tiles would run under the keys.
    const Bounds area = fichas.bounds();
    if (area.bottom > techoDelTeclado) {
        // The top edge stays in place and the bottom lands on the keyboard's top. Tiles from 200
        // to 320 over a keyboard at 290 get a factor of 90 / 120 = 0.75, and end at 200 + 90 =
        // 290.
        encoge(fichas, (techoDelTeclado - area.top) / area.height(), {app.centro.x, area.top});
    }
}

// A box about the match has nothing to say once the match is over, and would hide its result.
void cierraConLaPartida(const Node& partida, const Group& caja) {
    partida.onRemoved([caja] { caja.remove(); });
}

void avisaDeLaPluma(App& app, const Node& partida, std::string titulo, std::string cuerpo,
                    std::string etiqueta) {
    cierraConLaPartida(partida, app.MASTER.mensaje({.titulo = std::move(titulo),
                                                    .cuerpo = std::move(cuerpo),
                                                    .etiqueta1 = std::move(etiqueta),
                                                    .imagen = solo::Pluma::estampa()}));
}

}  // namespace

// Members are built in the order of their declaration, not of this list. mandos_ has its
// initialiser there, after tablero_ and before teclado_ and pluma_, which are put into it; moving
// it below them would hand them a group that does not exist yet.
TecladoYLetras::TecladoYLetras(App& app, const Group& grupo, const DatosPartida& partida,
                               SitiosDelReloj sitios, AlJugar alJugar, Plumas plumas, MotorDelTurno motor)
    : app_(app),
      grupo_(grupo),
      alJugar_(std::move(alJugar)),
      motor_(std::move(motor)),
      turno_(partida.palabra, limiteDe(plumas)),
      tablero_(app, grupo, casillasDe(app, partida.palabra)),
      teclado_(app, mandos_, {}, [this](char32_t tecla) { mueve(turno::Pulsa{.tecla = tecla}); }),
      pluma_(app, mandos_, aspectoDePista(app, 86),
             [this] { mueve(turno::PidePluma{.quedan = pluma_.quedan()}); }),
      reloj_(grupo, sitios) {
    colocaFichas(app, tablero_.grupo(), distribucion::cuentaPalabras(partida.palabra),
                 teclado_.grupo().bounds().top);
    // Only the picture goes; pluma_ itself remains as a member.
    if (plumas == Plumas::Ninguna) pluma_.grupo().remove();
    if (!partida.pista.empty()) {
        // The masked text is made once and kept by the handler. The opened scroll is stored in
        // definicion_ so that finalpartida can close it, as it hangs from the parent of grupo_ and
        // would outlive the board.
        solo::ponPergamino(
            app, mandos_, aspectoDePista(app, 120),
            [this, texto = solo::enmascara(partida.pista, common::encode(turno_.adivinanza.letras()))] {
                definicion_ = solo::abreDefinicion(app_, grupo_.parent(), texto);
            });
    }
    segundero_ = app.manager.every(1000ms, grupo_, [this] { mueve(turno::Segundo{}); });
    // This already runs a whole event and draws it, so it must follow the set-up of everything
    // that dibuja and aplica use.
    espera();
}

void TecladoYLetras::finalpartida() {
    // Left open, the scroll would hide the execution and lie under the result's own texts.
    solo::cierraCortina(app_, definicion_);
    grupo_.remove();
}

// What the turn asks may end the match and take the board away, so the board is drawn first.
void TecladoYLetras::mueve(const EventoDelTurno& evento) {
    // Held in a local list because aplica can come back into mueve: a spent quill plays its key as
    // a new event, which is drawn and carried out in full before the rest of this list.
    std::vector<EfectoDelTurno> efectos;
    if (motor_.mueve) {
        efectos = motor_.mueve(evento);
    } else {
        // turno_ is moved out here and holds nothing of use until the next line stores the result.
        PasoDelTurno paso = juega(std::move(turno_), evento);
        turno_ = std::move(paso.turno);
        efectos = std::move(paso.efectos);
    }
    dibuja();
    for (const EfectoDelTurno& efecto : efectos) aplica(efecto);
}

void TecladoYLetras::dibuja() {
    const Turno* const turno = this->turno();
    // Without a turn in play, the keyboard and the clock keep their last look.
    if (!turno) return;
    // Steps other than these two leave the keyboard's alpha as it was.
    if (turno->paso == Paso::Esperando) teclado_.grupo().setAlpha(kTecladoEnEspera);
    if (turno->paso == Paso::Jugando) teclado_.grupo().setAlpha(1);
    reloj_.muestra(turno->reloj, turno->segundos);
}

void TecladoYLetras::aplica(const EfectoDelTurno& efecto) {
    namespace t = tablero;
    std::visit(Visita{
                   [this](const t::Juega& juega) { alJugar_(juega.jugada); },
                   [this](const t::Marca& marca) { teclado_.marca(marca.tecla, marca.acierto); },
                   [this](const t::Revela& revela) { tablero_.revela(revela.ficha); },
                   [this](const t::Resalta& resalta) { tablero_.resalta(resalta.ficha); },
                   [this](const t::Suena& suena) { app_.MASTER.suena(suena.sonido); },
                   [this](const t::QuitaMandos&) {
                       // The seconds stop together with the controls, so neither the clock nor the
                       // keys send further events, while the tiles remain on view.
                       segundero_.cancel();
                       mandos_.remove();
                   },
                   [this](const t::AvisoDePluma& aviso) {
                       if (aviso.por == t::AvisoDePluma::Por::Turno) {
                           return avisaDeLaPluma(
                               app_, grupo_, "ESPERA TU TURNO",
                               "Esta ventaja solo puede ser utilizada en tu momento de juego, antes No.",
                               "Entendido!");
                       }
                       avisaDeLaPluma(
                           app_, grupo_, "UFF!",
                           "Se nota que quieres ganar esta vez, pero recuerda que solo puedes usar 3 "
                           "plumas reveladoreas por partida\nAsí cuidamos un poco a aquellos que no "
                           "tienen la misma suerte!",
                           "Entiendo");
                   },
                   [this](const t::GastaPluma&) {
                       // Read again here, since mueve has stored the new turn by now. The letter
                       // that the quill gives is played like a pressed key, marked with `pluma`;
                       // if it gives none, nothing is played.
                       const Turno* const turno = this->turno();
                       if (!turno) return;
                       if (const std::optional<char32_t> tecla = pluma_.gasta(turno->adivinanza))
                           mueve(turno::Pulsa{.tecla = *tecla, .pluma = true});
                   },
               },
               efecto);
}

void preguntaSiSeRinde(App& app, const Node& partida, Callback merindo) {
    const Group caja = app.MASTER.mensaje(
        {.titulo = "Ooops!",
         .cuerpo =
             "Seguro deseas rendirte? Se te cargará una derrota en tu record y agregaremos una victoria a tu "
             "oponete...\n\nSeguro eso deseas?",
         .etiqueta1 = "Si, Me Rindo",
         .etiqueta2 = "Seguiré Jugando",
         .alPulsar = partida.guard([merindo = std::move(merindo)](int boton) {
             // Button 1 is the surrender; any other value just leaves the match going on.
             if (boton == 1) merindo();
         })});
    cierraConLaPartida(partida, caja);
}

Owned<TecladoYLetras> tecladoyletras::nuevo(App& app, const Group& padre, const DatosPartida& partida,
                                            bool sonamigos, AvisosDelTablero avisos) {
    const Group grupo = padre.group();
    const SitiosDelReloj sitios{.propio = sitioDeFoto(app, Lado::Yo),
                                .oponente = sitioDeFoto(app, Lado::Oponente)};
    // The board is made before the badge and the two buttons, which go into `grupo` and not into
    // the controls, so they stay when the controls are taken away.
    const Owned<TecladoYLetras> tablero =
        grupo.own<TecladoYLetras>(app, grupo, partida, sitios, avisos.jugada, Plumas::Tres, avisos.turno);
    ponInsigniaDeAmistad(grupo, sitios.oponente + Vec{16, 16}, sonamigos);

    const Size boton{36, 38};
    ui::boton(app, grupo, {.imagen = "botones/20.png", .size = boton, .at = {26, app.H - 26}},
              [&app, grupo, merindo = avisos.merindo] { preguntaSiSeRinde(app, grupo, merindo); });
    ui::boton(app, grupo, {.imagen = "botones/04.png", .size = boton, .at = {app.W - 26, app.H - 26}},
              [&app, padre, envia = avisos.nubecita] { abreMensajesRapidos(app, padre, envia); });
    return tablero;
}

}  // namespace online
