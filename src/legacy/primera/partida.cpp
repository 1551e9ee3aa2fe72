/*
 * Runs one match from both ends. The board reports the player's moves to alEvento, which updates
 * the score row and passes them on through alJugar, while aplica turns the opponent's notices into
 * changes of the same score row and board. Both hand over the turn through daElTurno, which keeps
 * juega_, the score row and the board in step. Either path can end in termina, after which aplica
 * and abrePista do nothing.
 */
#include "legacy/primera/partida.hpp"

#include <utility>

#include "legacy/primera/pistas.hpp"
#include "solo/definicion.hpp"
#include "ui/boton.hpp"

namespace legacy::primera {

using online::Lado, online::Resultado;
using tecladoyletras::Evento, tecladoyletras::OrdenAntigua;

Partida::Partida(App& app, const Group& grupo, const OponenteEncontrado& oponente,
                 const common::EntradaPalabra& palabra, Avisos avisos)
    : app_(app),
      grupo_(grupo),
      avisos_(std::move(avisos)),
      marcador_(app, grupo,
                {.yo = app.Game.idlogueo.value_or(""),
                 .oponente = oponente.jugador.usuario,
                 .abrePerfil = false,
                 .descarga = false,
                 .golpe = 1}),
      tablero_(tecladoyletras::nuevo(app, grupo, palabra.respuesta,
                                     {sitioDeFoto(app, Lado::Yo), sitioDeFoto(app, Lado::Oponente)},
                                     [this](const Evento& evento) { alEvento(evento); })) {
    marcador_.ponTurno("Tu Turno");
    for (const Lado lado : {Lado::Yo, Lado::Oponente}) marcador_.ponCuenta(lado, "12/18");
    // Sent before the turn is settled, because the first letter is given whoever begins. An
    // opponent who begins then puts the board on Espera.
    tablero_.control(OrdenAntigua::JuegaPrimera);
    if (oponente.empiezaElOponente) daElTurno(Lado::Oponente);
    ponBotonDePista(solo::enmascara(palabra.definicion, palabra.respuesta));
}

void Partida::aplica(const AvisoPartida& aviso) {
    using enum AvisoPartida::Tipo;
    if (terminada_) return;
    // Notices are worded for their receiver: the winner sends Perdi, so here it means that the
    // player has lost. Its count is not read.
    if (aviso.tipo == Perdi) {
        marcador_.ponCuenta(Lado::Yo, "perdi");
        tablero_.control(OrdenAntigua::Perdi);
        return termina(Resultado::Derrota);
    }
    if (aviso.cuenta) {
        marcador_.ponCuenta(Lado::Oponente, aviso.cuenta->letrasencontradas, aviso.cuenta->totalaencontrar);
    }
    if (aviso.tipo == CambiaTurno) daElTurno(Lado::Yo);
    if (aviso.tipo == EncontroLetra) tablero_.control(OrdenAntigua::VuelveCero);
}

void Partida::alEvento(const Evento& evento) {
    using enum Evento::Accion;
    if (evento.accion == CambiaTurno) {
        // A change of turn does not read the event's own counts. The report carries cuenta_ as the
        // last scoring event left it.
        avisos_.alJugar(AvisoPartida::Tipo::CambiaTurno, cuenta_);
        return daElTurno(contrario(juega_));
    }
    cuenta_ = {evento.letrasencontradas, evento.totalaencontrar};
    marcador_.ponCuenta(Lado::Yo, evento.letrasencontradas, evento.totalaencontrar);
    // The given letter counts for both sides, so it sets both scores and is not reported to the
    // opponent.
    if (evento.accion == ActualizaPrimeraVez) {
        marcador_.ponCuenta(Lado::Oponente, evento.letrasencontradas, evento.totalaencontrar);
    }
    if (evento.accion == Actualiza) avisos_.alJugar(AvisoPartida::Tipo::EncontroLetra, cuenta_);
    // The opponent loses by the tile that wins it.
    if (evento.accion == Ganador) {
        avisos_.alJugar(AvisoPartida::Tipo::Perdi, cuenta_);
        termina(Resultado::Victoria);
    }
}

void Partida::daElTurno(Lado juega) {
    juega_ = juega;
    marcador_.cambiaTurno(juega);
    tablero_.control(juega == Lado::Yo ? OrdenAntigua::Juega : OrdenAntigua::Espera);
}

void Partida::termina(Resultado resultado) {
    // The first result stands. An abandonment that arrives after a win returns here, so alTerminar
    // cannot run twice.
    if (std::exchange(terminada_, true)) return;
    // Has to come before the fade and the removal timer below, which it would otherwise cancel as
    // well.
    app_.manager.cancelAll();
    tablero_.grupo.remove();
    pista_.remove();
    app_.manager.to(grupo_, {.alpha = 0, .time = 1400ms});
    app_.manager.after(1500ms, grupo_, [this] { grupo_.remove(); });
    avisos_.alTerminar(resultado);
}

void Partida::ponBotonDePista(const std::string& pista) {
    const Group boton = grupo_.group({app_.W - 25, 86});
    portapistas_ = boton.group({-27, 0});
    portapistas_.image({.file = "portapistas.png", .size = {36, 19}});
    cuentaDePistas_ = portapistas_.text({.text = std::to_string(app_.Game.pistas),
                                         .font = fuente,
                                         .size = 11,
                                         .at = {-4, 0},
                                         .maxWidth = 20});
    ui::boton(app_, boton, {.imagen = "pista0.png", .pulsado = "pista.png", .size = {36, 37.5}},
              [this, pista] { abrePista(pista); });
}

void Partida::abrePista(const std::string& pista) {
    if (terminada_ || pista_) return;
    const auto alCobrar = [this](bool cobrada) {
        // This flag is what limits the price to one hint a match: once true, it goes back in as
        // yaDada and later openings cost nothing. After a refusal it stays false, so the next
        // press asks again.
        pistaDada_ = cobrada;
        portapistas_.setVisible(!cobrada);
        cuentaDePistas_.setText(std::to_string(app_.Game.pistas));
    };
    pista_ = pistas::nuevo(app_, pistaDada_, alCobrar, pista);
    // It lies on the stage, where it would outlive a match that another one replaces.
    grupo_.onRemoved([abierta = pista_] { abierta.remove(); });
}

}  // namespace legacy::primera
