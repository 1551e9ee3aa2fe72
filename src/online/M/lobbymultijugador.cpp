/*
 * Builds the lobby and carries the player from there into a match. The constructor settles the
 * bet, the category and the player count in app.Game, lays out the tabs, the panels and the top
 * bar, and opens the play tab. Balances that arrive from the server pass through aplicaMidata(),
 * which updates Game first and then the bet and the bar. Both ways into a match, the play button
 * and a friend's challenge, go through puedeApostar() and leave the lobby by a callback in
 * avisos_.
 */
#include "online/M/lobbymultijugador.hpp"

#include "online/M/lobby_amigos.hpp"
#include "online/M/lobby_paneles.hpp"
#include "online/apuestas.hpp"
#include "ui/boton.hpp"
#include "ui/paneles.hpp"

namespace online {
namespace {

// The values index paneles_ and the tab faces, so their order must match both the labels in
// ponPestanas() and the array filled in the constructor.
enum Pestana { Jugar, Categoria, Reglas };

constexpr const char* kSinInternet =
    "No tienes conexión a internet, debes estar conectado para poder acceder a la sala de jugadores en línea";

shell::Mensaje apuestaImposible(std::string titulo, const std::string& motivo) {
    return {.titulo = std::move(titulo),
            .cuerpo = motivo + "\n\nVerifica tu apuesta seleccionada e intenta nuevamente.",
            .etiqueta1 = "Entendido",
            .imagen = Gesto::Noqueado};
}

}  // namespace

Lobby::Lobby(App& app, const Group& grupo, AvisosDelLobby avisos)
    : app_(app), grupo_(grupo), avisos_(std::move(avisos)) {
    Registro& Game = app.Game;
    Game.categoriaseleccionada = posicionDeCategoria(Game);
    // A bet chosen earlier is kept; without one the lobby starts from 1.
    Game.apuestaseleccionada = Game.apuestaseleccionada.value_or(1);
    Game.jugadoresenlasala = Game.jugadoresenlasala.value_or(0);

    velo_ = ui::veloTardio(app, grupo);
    ui::fondoAzul(app, grupo);
    ui::cortina(app, grupo);
    ponPestanas();
    inferior_ = grupo.group();
    // In the order of Pestana. The first group starts empty and receives the cards, the button,
    // the bet and the friends below.
    paneles_ = {inferior_.group(), panelDeCategoria(app, inferior_), panelDeReglas(app, inferior_)};
    barra_ = barraSuperior(app, grupo.group());

    compruebaConexion();
    tarjeta(paneles_[Jugar], {310, 54}, {app.centro.x, app.H - 53});
    tarjeta(paneles_[Jugar], {310, 18}, {app.centro.x, app.H - 13});
    ponJugarAhora();
    ponApuesta();
    // The friends' callbacks use the play button and the bet's text, so both are built before this
    // call.
    ponAmigos(app, paneles_[Jugar],
              {.aplicaMidata = [this](const shell::FilaJugador& midata) { aplicaMidata(midata); },
               .desconectado = [this] { jugarAhora_.setVisible(false); },
               .reta = [this](const shell::FilaAmigo& amigo) { reta(amigo); }});
    // Comes last because abre() touches the panels, the CAMBIAR label and the play button, which
    // must all exist by now.
    abre(Jugar);
}

// ---- The tabs ----

void Lobby::ponPestanas() {
    const ui::Pestanas pestanas(
        app_, grupo_,
        {.rotulos = {{{.texto = "   Juega\nEn Línea", .size = 9, .dy = -5, .align = Align::Left},
                      {.texto = rotuloDeCategoria(posicionDeCategoria(app_.Game)), .size = 9, .dy = -3},
                      {.texto = "Ver Reglas"}}},
         .arriba = kCimaDelPanel,
         .alElegir = [this](int pestana) { abre(pestana); },
         .alCerrar = [this] { cierra(); }});
    conectados_ = pestanas.cara(Jugar).text(
        {.font = fuente, .size = 6, .at = {0, 9.5}, .color = grey(0.3), .maxWidth = 70});
    actualizatotalconectados();

    // A hint on the category tab that it can be chosen; abre() hides it while that tab is the open
    // one.
    cambiar_ = pestanas.cara(Categoria).group({0, 8});
    cambiar_.image({.file = "top/03_.png", .size = {34, 10}});
    cambiar_.text({.text = "CAMBIAR", .font = fuente, .size = 5.5, .color = kWhite});
    cambiar_.setAlpha(0.5);
}

// A missing count reads as zero. Only exactly 1 takes the singular, so 0 gives "0 CONECTADOS".
void Lobby::actualizatotalconectados() {
    const int total = app_.Game.jugadoresenlasala.value_or(0);
    conectados_.setText(std::to_string(total) + (total == 1 ? " CONECTADO" : " CONECTADOS"));
}

// Every change of tab shows the play button again, even if the friends' panel had hidden it on
// losing the connection. Pressing it still probes the network before a match is sought.
void Lobby::abre(int pestana) {
    for (int i = 0; i < ui::kPestanas; ++i) paneles_.at(i).setVisible(i == pestana);
    cambiar_.setVisible(pestana != Categoria);
    jugarAhora_.setVisible(true);
}

void Lobby::cierra() {
    app_.MASTER.CONTEOBARBARO = 0;
    avisos_.CIERRA();
    // The two answers of a pending probe are guarded by this pane, so it is removed at once and
    // not left to go with the group half a second later.
    pausa_.remove();
    velo_.setVisible(false);
    // Nothing on it answers while it slides away.
    grupo_.rect({.size = {app_.W, app_.H}, .anchor = kTopLeft, .color = grey(1, 0)}).swallowTouches();
    app_.plain.to(grupo_, {.y = -app_.H, .time = 500ms, .remove = true});
}

// ---- What the game server says ----

void Lobby::compruebaConexion() {
    // The first callback is for a working connection, the second for none. The dialog's button
    // closes the lobby only if inferior_ is empty, as reta() leaves it; while the panels stand,
    // the lobby stays open.
    app_.MASTER.internet(avisos_.CONECTA, grupo_.guard([this] {
        avisa({.titulo = "Desconectado",
               .cuerpo = kSinInternet,
               .etiqueta1 = "Entendido",
               .alPulsar = grupo_.guard([this](int) {
                   if (inferior_.children().empty()) cierra();
               })});
    }));
}

void Lobby::refrescaSaldos() {
    app_.servermanager.onlineAmigos(grupo_.guard([this](const auto& respuesta) {
        // An answer without data, or without the player's own row, leaves the balances as they
        // were.
        if (respuesta.datos && respuesta.datos->midata) aplicaMidata(*respuesta.datos->midata);
    }),
                                    /*reloj=*/false);
}

// A field missing from the row keeps the value that Game already had, so a partial answer never
// resets a balance.
void Lobby::aplicaMidata(const shell::FilaJugador& midata) {
    Registro& Game = app_.Game;
    Game.coronas = midata.coronas.value_or(Game.coronas);
    Game.ganados = midata.ganados.value_or(Game.ganados);
    Game.perdidos = midata.perdidos.value_or(Game.perdidos);
    if (midata.idjugador) Game.idjugador = midata.idjugador;
    // The new balances must be in Game before the bet is adjusted, and the bet must be adjusted
    // before its label is drawn.
    ajustaApuesta(Game);
    muestraApuesta();

    BarraSuperior& barra = *barra_.get();
    barra.ponGanados(Game.ganados);
    barra.ponCoronas(Game.coronas);
    barra.muestraXp();
}

// ---- The bet ----

void Lobby::ponApuesta() {
    const Group selector = paneles_[Jugar].group({app_.margen.x + 116, app_.H - 58});
    const Image boton = selector.image({.file = "btnapuesta.png", .size = {112.5, 30}});
    apuesta_ = selector.text({.font = fuente, .size = 12, .at = {0, -1}, .maxWidth = 54, .embossed = true});
    selector.text({.text = "APUESTA", .font = fuente, .size = 8, .at = {0, 23}, .color = grey(0.25)});
    muestraApuesta();

    boton.onTouch([this, boton](const Touch& toque) {
        if (toque.phase != TouchPhase::Ended) return true;
        // The image is one button with two halves: a release right of its centre moves the bet by
        // 1, and any other, the exact centre included, by -1. The bounds are read at each touch,
        // so they hold wherever the panel is then.
        mueveApuesta(app_.Game, toque.at.x > boton.screenBounds().centre().x ? 1 : -1);
        muestraApuesta();
        return true;
    });
}

void Lobby::muestraApuesta() {
    apuesta_.setText(std::string(apuestaseleccionada(app_.Game).etiqueta));
}

// Tells the player why when it returns false, so callers just stop. Having no coins is tested
// first because it has its own message. A bet equal to the balance passes: with 500 coins a bet of
// 500 is accepted and one of 501 is not.
bool Lobby::puedeApostar() {
    if (app_.Game.coronas == 0) {
        avisa(apuestaImposible("Sin Coronas", "Agotaste todas tus coronas, no tienes nada que apostar!"));
        return false;
    }
    if (apuestaseleccionada(app_.Game).coronas > app_.Game.coronas) {
        avisa(apuestaImposible(
            "Apuesta muy Alta!",
            "Seleccionaste una apuesta muy elevada para la cantidad de coronas que posees, verifica "
            "que tu apuesta pueda ser pagada con tus coronas en caso de perder la partida"));
        return false;
    }
    return true;
}

// ---- Starting a match ----

void Lobby::ponJugarAhora() {
    jugarAhora_ = ui::boton(
        app_, paneles_[Jugar],
        {.imagen = "botones/botonlargo.png",
         .size = {133, 36},
         .at = {app_.margen.x + 244, app_.H - 53},
         .etiqueta = {.texto = "JUGAR AHORA!", .size = 14, .color = {0.1, 0.45, 0.05}, .pulsada = grey(0.5)}},
        [this] { juegaAhora(); });
}

void Lobby::juegaAhora() {
    // A pane over the button takes its touches for as long as the network is being probed.
    pausa_ =
        paneles_[Jugar].rect({.size = jugarAhora_.size(), .at = jugarAhora_.position(), .color = grey(1, 0)});
    pausa_.swallowTouches();
    app_.MASTER.internet(
        pausa_.guard([this] {
            // The pane goes before the bet is checked, so the button answers again when the bet is
            // refused. The check runs after the probe and so uses the coins held at that moment.
            pausa_.remove();
            if (puedeApostar()) avisos_.buscapartida();
        }),
        pausa_.guard([this] {
            pausa_.remove();
            avisa({.titulo = "Desconectado",
                   .cuerpo = std::string(kSinInternet) + ".\n\nVerifica e intenta nuevamente.",
                   .etiqueta1 = "Entendido",
                   .imagen = Gesto::Noqueado});
        }));
}

void Lobby::reta(const shell::FilaAmigo& amigo) {
    // The bet is checked before anything is cleared, so a refusal leaves the panels and the
    // friends in place. Unlike the play button, this path makes no network probe of its own.
    if (!puedeApostar()) return;
    inferior_.clear();
    avisos_.JuegaConAmigo(amigo);
}

void Lobby::avisa(const shell::Mensaje& mensaje) {
    // The message goes inside the lobby's group, so it slides away and is removed together with
    // the lobby.
    grupo_.insert(app_.MASTER.mensaje(mensaje));
}

// The Lobby is owned by a group made just for it, so the removal that ends cierra() disposes of
// the screen and its logic together.
Owned<Lobby> lobbymultijugador::nuevo(App& app, const Group& padre, AvisosDelLobby avisos) {
    const Group grupo = padre.group();
    return grupo.own<Lobby>(app, grupo, std::move(avisos));
}

}  // namespace online
