/*
 * Runs the live board under the commands of two older protocols. For the newer one, each command
 * becomes one board call and the board's moves go straight to `alJugar`. For the older one,
 * `TableroAntiguo` stands between, turning each move into an event with the running count and the
 * total. Either way the board belongs to a new group inside the parent, and the caller gets that
 * group together with a guarded function for sending commands.
 */
#include "legacy/tecladoyletras.hpp"

#include "common/text.hpp"

namespace legacy::tecladoyletras {
namespace {

using online::PaqueteJugada;
using online::Plumas;
using online::TecladoYLetras;

// Keeps the count that the first generation wants with every event.
class TableroAntiguo {
public:
    TableroAntiguo(App& app, const Group& grupo, const std::string& palabra, online::SitiosDelReloj fotos,
                   std::function<void(const Evento&)> alEvento)
        : alEvento_(std::move(alEvento)),
          total_(online::cuentaFichas(palabra)),
          tablero_(
              app, grupo, {.palabra = palabra}, fotos, [this](const auto& jugada) { traduce(jugada); },
              Plumas::Ninguna) {}

    void obedece(OrdenAntigua orden) {
        switch (orden) {
            case OrdenAntigua::JuegaPrimera: return juegaprimera();
            case OrdenAntigua::Espera: return tablero_.espera();
            case OrdenAntigua::Juega: return tablero_.encontro();
            case OrdenAntigua::VuelveCero: return tablero_.oponenteencontroletra();
            case OrdenAntigua::Perdi: return tablero_.finalpartida();
        }
    }

private:
    using Accion = Evento::Accion;

    // `tuturno` gives away a letter, and the move it causes comes back through `traduce` during
    // the call. The flag holds back the ordinary update, so that the listener gets one
    // `ActualizaPrimeraVez` instead: with 5 tiles and one found, it carries 1 of 5.
    void juegaprimera() {
        regalando_ = true;
        tablero_.tuturno();
        regalando_ = false;
        // If the free letter completes the word, `traduce` has already announced the win and set
        // the count to the total, so no further event follows.
        if (encontradas_ < total_) avisa(Accion::ActualizaPrimeraVez);
    }

    void traduce(const PaqueteJugada& jugada) {
        switch (jugada.accion()) {
            case PaqueteJugada::Accion::CambiaTurno: return avisa(Accion::CambiaTurno);
            // The final move sets the count to the total itself, so the event reports a full word
            // whatever the packet holds.
            case PaqueteJugada::Accion::Final: encontradas_ = total_; return avisa(Accion::Ganador);
            case PaqueteJugada::Accion::Actualiza:
                // The count is stored even while the event is held back, because `juegaprimera`
                // compares and sends it afterwards.
                encontradas_ = jugada.letrasencontradas;
                if (!regalando_) avisa(Accion::Actualiza);
        }
    }

    void avisa(Accion accion) const { alEvento_({accion, encontradas_, total_}); }

    std::function<void(const Evento&)> alEvento_;
    int total_;
    int encontradas_ = 0;
    bool regalando_ = false;
    // Declared last so that the callback, counts and flag used by `traduce` exist before the board
    // is built and outlast it when it is destroyed.
    TecladoYLetras tablero_;
};

void obedece(TecladoYLetras& tablero, Orden orden) {
    switch (orden) {
        // Goes to `encontro` and not to `tuturno`, which is the call that gives the free letter.
        case Orden::TuTurno: return tablero.encontro();
        case Orden::Espera: return tablero.espera();
        case Orden::OponenteEncontroLetra: return tablero.oponenteencontroletra();
        case Orden::FinalPartida: return tablero.finalpartida();
    }
}

}  // namespace

Tablero<Orden> nuevo(App& app, const Group& padre, const online::DatosPartida& partida,
                     online::SitiosDelReloj fotos, online::AlJugar alJugar) {
    const Group grupo = padre.group();
    const auto tablero =
        grupo.own<TecladoYLetras>(app, grupo, partida, fotos, std::move(alJugar), Plumas::SinLimite);
    return {grupo, grupo.guard([tablero](Orden orden) { obedece(*tablero.get(), orden); })};
}

Tablero<OrdenAntigua> nuevo(App& app, const Group& padre, const std::string& palabra,
                            online::SitiosDelReloj fotos, std::function<void(const Evento&)> alEvento) {
    const Group grupo = padre.group();
    // Upper-cased before construction, so the tile count and the board work from the same text.
    const auto tablero =
        grupo.own<TableroAntiguo>(app, grupo, common::upper(palabra), fotos, std::move(alEvento));
    return {grupo, grupo.guard([tablero](OrdenAntigua orden) { tablero.get()->obedece(orden); })};
}

}  // namespace legacy::tecladoyletras
