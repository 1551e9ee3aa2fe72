/*
 * Conducts one match on screen, from the card to the last move. The constructor starts the devices
 * and the card, and the top row, board and buttons are built once the card ends. Moves made on the
 * board go out to the room, and the counts and blades change only when the room hands them back,
 * so both players' moves take the same path. A match can be declared over while the card is still
 * up.
 */
#include "legacy/segunda/aparecio.hpp"

#include "common/reglas.hpp"
#include "legacy/segunda/preparate.hpp"
#include "legacy/segunda/selecciontextos.hpp"
#include "ui/boton.hpp"

namespace legacy::segunda {

using online::Lado;
using online::PaqueteJugada;
using tecladoyletras::Orden;

// The total is counted from the member `data_`, as the parameter has been moved from by then. This
// relies on `data_` being declared before `total_`.
Aparecio::Aparecio(App& app, const Group& grupo, const Group& escena, online::partidaDAT data,
                   AvisosDeAparecio avisos)
    : app_(app),
      grupo_(grupo),
      data_(std::move(data)),
      avisos_(std::move(avisos)),
      total_(online::cuentaFichas(data_.partida.palabra)) {
    const online::DatosJugador& oponente = data_.oponente;
    animacion_ =
        AnimaOnline::nuevo(app, escena, grupo,
                           {.word = data_.partida.palabra,
                            .definicion = data_.partida.pista,
                            .oponente = {oponente.patibuleraseleccionada, oponente.caraseleccionada}},
                           avisos_.sale);
    grupo.setAlpha(0);
    app.manager.to(grupo, {.alpha = 1, .time = 1000ms});
    preparate::nuevo(app, grupo, data_, [this] { empieza(); });
}

void Aparecio::empieza() {
    app_.MASTER.patra(Patra::ArribaTienda);
    // Creating the top row is what makes `empezada()` true, and so what lets `Com` accept moves.
    marcador_.emplace(
        app_, grupo_,
        online::AspectoDeMarcador{
            .yo = data_.yo.usuario, .oponente = data_.oponente.usuario, .descarga = false, .golpe = 1});
    marcador_->ponTurno(data_.empiezoYo() ? Lado::Yo : Lado::Oponente);
    marcador_->ponCuenta(Lado::Yo, 0, total_);
    marcador_->ponCuenta(Lado::Oponente, 0, total_);
    avisos_.enviamensaje(common::Paquete().pon(common::campo::kCodigo, "activacontrolador"));

    const auto cbackturno = [this](const PaqueteJugada& jugada) {
        avisos_.enviamensaje(online::paqueteDe(jugada));
    };
    // The board is given the positions of both photos, so the top row has to exist first.
    tablero_ = tecladoyletras::nuevo(
        app_, grupo_, data_.partida,
        {marcador_->foto(Lado::Yo).position(), marcador_->foto(Lado::Oponente).position()}, cbackturno);
    if (data_.empiezoYo()) tablero_.control(Orden::TuTurno);
    // The opponent may have surrendered during the card, and then there is nothing left to
    // surrender or to say.
    if (!partidaterminada_) ponBotones();
    online::ponFundido(app_, grupo_);
}

// The surrender question and the message picker open inside this same group, so `TerminaAqui`
// removes them along with the buttons.
void Aparecio::ponBotones() {
    botones_ = grupo_.group();
    ui::boton(app_, botones_, {.imagen = "rendirme.png", .size = {43.5, 34.5}, .at = {28, app_.H - 26}},
              [this] { online::preguntaSiSeRinde(app_, botones_, [this] { meRindo(); }); });
    ui::boton(app_, botones_,
              {.imagen = "btnmensaje.png", .size = {36, 37.4}, .at = {app_.W - 26, app_.H - 26}},
              [this] { selecciontextos::nuevo(app_, botones_, avisos_.envianubecita); });
}

// The room is told first, because `merindo` may remove this screen. Nothing here may use the
// object after that call.
void Aparecio::meRindo() const {
    avisos_.enviamensaje(
        online::rendicion().pon(common::campo::kSender, data_.yo.usuario).marca(common::campo::kUpdating));
    avisos_.merindo();
}

void Aparecio::Com(const PaqueteJugada& jugada, Lado quien) {
    if (!empezada()) return;
    const bool propia = quien == Lado::Yo;
    switch (jugada.accion()) {
        case PaqueteJugada::Accion::CambiaTurno:
            tablero_.control(propia ? Orden::Espera : Orden::TuTurno);
            // Once the match is over the banner keeps the turn it showed.
            if (!partidaterminada_) marcador_->cambiaTurno(online::contrario(quien));
            return;
        case PaqueteJugada::Accion::Actualiza:
            avanza(quien, jugada.letrasencontradas);
            if (!propia) tablero_.control(Orden::OponenteEncontroLetra);
            return;
        case PaqueteJugada::Accion::Final:
            // The final move counts as the whole word whatever number it carries, which is what
            // makes the blade's count reach the total and start the ending.
            avanza(quien, total_);
            marcador_->oculta();
            tablero_.control(Orden::FinalPartida);
            return TerminaAqui();
    }
}

// Fills just one side of the advance, since that is how the animation tells the players apart. An
// opponent with 3 tiles gives `O` = 3 and an empty `T`.
void Aparecio::avanza(Lado quien, int encontradas) {
    marcador_->ponCuenta(quien, encontradas, total_);
    online::AvancePartida avance{.total = total_};
    (quien == Lado::Yo ? avance.T : avance.O) = encontradas;
    if (AnimaOnline* const animacion = animacion_.get()) animacion->Update(avance);
}

void Aparecio::TerminaAqui() {
    partidaterminada_ = true;
    botones_.remove();
}

Owned<Aparecio> aparecio::nuevo(App& app, const Group& padre, const Group& escena,
                                const online::partidaDAT& data, AvisosDeAparecio avisos) {
    const Group grupo = padre.group();
    return grupo.own<Aparecio>(app, grupo, escena, data, std::move(avisos));
}

}  // namespace legacy::segunda
