/*
 * Opens the screens of the second online generation around one invented match. PartidaDeMuestra
 * plays the room and the opponent by feeding moves back into the screen on timers,
 * abreAnimaOnline() runs a fixed script of progress, and abreTablero() returns the turn after each
 * move. Most samples first clear the menu with dejaElMenu(), then put their screen in a new group
 * that owns it or is handed to it. Leaving removes that group before the menu is called back.
 */
#include "app/segunda_generacion.hpp"

#include "legacy/segunda/multiplayer.hpp"
#include "legacy/segunda/reglas.hpp"

namespace app {
namespace {

using namespace shell::vocabulario;
using namespace legacy;
using namespace legacy::segunda;
using online::Lado;
using online::PaqueteJugada;

// `turno` holds the same user name as `yo`, so the match opens on the player's turn. Built anew on
// each call, so a caller may take parts of it.
online::partidaDAT partidaDeMuestra() {
    return {
        .partida = {.palabra = "SANTO DOMINGO",
                    .pista = "Capital de la República Dominicana. Fundada a orillas del río Ozama, guarda la "
                             "primera catedral y la primera universidad de América.",
                    .turno = "ana"},
        .oponente = {.ganados = 31,
                     .perdidos = 18,
                     .nombre = "Beto el Bárbaro",
                     .usuario = "beto",
                     .patibuleraseleccionada = 3,
                     .caraseleccionada = 5},
        .yo = {.ganados = 12, .perdidos = 7, .nombre = "Ana", .usuario = "ana"}};
}

// What a button of the main menu would do before it opened a screen.
void dejaElMenu(App& app, Patra fondo) {
    // Cancelling comes first: done after patra(), it would also drop any timer which that movement
    // sets.
    app.manager.cancelAll();
    app.capas.grupomenu.clear();
    app.MASTER.patra(fondo);
}

// Holds the group by value, so the exit still has its handle after the function that made the
// screen has returned.
Callback salidaDe(App& app, const Group& pantalla) {
    return [&app, pantalla] {
        pantalla.remove();
        vuelveAlMenu(app);
    };
}

// A match whose room echoes every move, against an opponent who finds one more letter a turn.
class PartidaDeMuestra {
public:
    // The callback given to the screen captures `this`, so the object must stay where it was made;
    // abreAparecio() lets the group own it. `total_` is declared after `partida_` but is set
    // before this body runs, so responde() can count on it from the start.
    PartidaDeMuestra(App& app, const Group& grupo, social::Notificaciones& notificaciones)
        : app_(app), grupo_(grupo) {
        const auto burbuja = [&notificaciones](const online::Nubecita& nubecita) {
            notificaciones.nuevo({.tipo = social::Notificacion::Tipo::Burbuja,
                                  .titulo = nubecita.titulo,
                                  .im = nubecita.im,
                                  .propio = true});
        };
        partida_ = aparecio::nuevo(app, grupo, grupo.group(), partidaDeMuestra(),
                                   {.enviamensaje = [this](const auto& paquete) { responde(paquete); },
                                    .envianubecita = burbuja,
                                    .merindo = salidaDe(app, grupo),
                                    .sale = salidaDe(app, grupo)});
    }

private:
    // Echoes the player's move, and answers it when it passes the turn. With `total_` at 3, the
    // first two passes each bring a found letter after 1.5 s and a miss after 3 s, which hands the
    // turn back; the third makes `suyas_` 3 and brings Ganador alone.
    void responde(const common::Paquete& paquete) {
        const auto jugada = online::leeJugada(paquete, total_);
        // A message that does not read as a move gets neither echo nor answer.
        if (!jugada) return;
        llega(50ms, *jugada, Lado::Yo);
        // A move that keeps the turn is only echoed, and the opponent stays still.
        if (jugada->accion() != PaqueteJugada::Accion::CambiaTurno) return;
        if (++suyas_ == total_) return llega(1500ms, {PaqueteJugada::Razon::Ganador}, Lado::Oponente);
        llega(1500ms, {PaqueteJugada::Razon::Encontro, suyas_}, Lado::Oponente);
        llega(3000ms, {PaqueteJugada::Razon::Fallo}, Lado::Oponente);
    }

    void llega(Millis delay, PaqueteJugada jugada, Lado quien) {
        // The move and its side are copied, since this call has returned by the time the timer
        // fires. `partida_` is read only then, when the constructor has long filled it.
        app_.manager.after(delay, grupo_, [=, this] { partida_.get()->Com(jugada, quien); });
    }

    App& app_;
    Group grupo_;
    Owned<Aparecio> partida_;
    // Counted from the same word that the screen is given, so the opponent wins exactly when his
    // letters run out.
    int total_ = online::cuentaFichas(partidaDeMuestra().partida.palabra);
    int suyas_ = 0;
};

void abreAparecio(App& app, social::Notificaciones& notificaciones) {
    dejaElMenu(app, Patra::Arriba);
    const Group grupo = app.stage.group();
    // The group owns the match, so nothing here has to keep hold of it.
    grupo.own<PartidaDeMuestra>(app, grupo, notificaciones);
}

// The devices take thirteen seconds to appear; then both blades sink, and one falls.
void abreAnimaOnline(App& app, online::AvancePartida final) {
    dejaElMenu(app, Patra::ArribaTienda);
    const Group grupo = app.stage.group();
    const online::DatosPartida partida = partidaDeMuestra().partida;
    const auto animacion = AnimaOnline::nuevo(
        app, grupo, grupo, {.word = partida.palabra, .definicion = partida.pista}, salidaDe(app, grupo));
    // This helper captures by reference because it is used only inside this function. The closure
    // given to the timer outlives it, and so copies the handle and the progress.
    const auto avanza = [&](Millis delay, online::AvancePartida avance) {
        app.manager.after(delay, grupo, [animacion, avance] { animacion.get()->Update(avance); });
    };
    // Each update is a fresh value in which the fields not named take their defaults: the second
    // names O and does not carry over T = 8.
    avanza(13s, {.total = final.total, .T = 8});
    avanza(14s, {.total = final.total, .O = 5});
    avanza(15s, final);
}

// Alone, a miss hands the turn straight back.
void abreTablero(App& app) {
    using tecladoyletras::Orden;
    dejaElMenu(app, Patra::ArribaTienda);
    const Group grupo = app.stage.group();
    // The group owns an empty board first, so that its address is settled before the callback
    // takes a reference to it. A local board would be gone by the time a move called back.
    auto& tablero = *grupo.own<tecladoyletras::Tablero<Orden>>().get();
    tablero = tecladoyletras::nuevo(app, grupo, partidaDeMuestra().partida,
                                    {sitioDeFoto(app, Lado::Yo), sitioDeFoto(app, Lado::Oponente)},
                                    [&tablero](const PaqueteJugada&) { tablero.control(Orden::TuTurno); });
    // Gives the first turn; each later one comes from the callback above.
    tablero.control(Orden::TuTurno);
}

}  // namespace

std::vector<Modulo> muestrasDeSegundaGeneracion(App& app, Multiplayer& multiplayer,
                                                social::Notificaciones& notificaciones) {
    return {
        {"multiplayer",
         [&app, &multiplayer] {
             // The screen gets the scenery's movement as a callback, and so can ask for other
             // positions later.
             dejaElMenu(app, Patra::Abajo);
             multiplayer.nuevo([&app](Patra modo) { app.MASTER.patra(modo); });
         }},
        {"reglas", [&app] { reglas::nuevo(app); }},
        {"aparecio", [&app, &notificaciones] { abreAparecio(app, notificaciones); }},
        {"AnimaOnline", [&app] { abreAnimaOnline(app, {.total = 12, .T = 12}); }},
        {"AnimaOnline.derrota", [&app] { abreAnimaOnline(app, {.total = 12}); }},
        {"tecladoyletras", [&app] { abreTablero(app); }},
    };
}

}  // namespace app
