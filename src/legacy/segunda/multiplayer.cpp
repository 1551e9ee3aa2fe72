/*
 * Leads the player through login, internet check, chat connection, lobby, search and match, with
 * each stage drawn in a layer under one root group. The service is created at the first opening
 * and outlives the hub's screens, so its events can arrive with the hub closed. Its `estatusjuego`
 * is the shared state that decides whether a move or a surrender still counts. A match ends by
 * clearing the layers, showing the lobby and sending the service back to it.
 */
#include "legacy/segunda/multiplayer.hpp"

#include "legacy/segunda/esperas.hpp"
#include "legacy/segunda/sala.hpp"
#include "shell/nube.hpp"

namespace legacy::segunda {

using online::Lado;

// ---- Coming and going ----

Group Multiplayer::nuevo(MueveMenu patra) {
    patra_ = std::move(patra);
    // Created once and kept when the hub closes, so that invitations still come in. Its callbacks
    // hold `this`, which is why the class must not be copied.
    if (!servicio_) {
        servicio_.emplace(
            app_, *app_.plataforma.chat, notificaciones_,
            AvisosDelServicio{
                .callback = [this](bool conectado) { alConectar(conectado); },
                .multiplayerCallback = [this](Evento evento) { multiplayerCallback(evento); },
                .jugada = [this](const auto& jugada, Lado quien) { onUpdatePeersReceived(jugada, quien); },
                .rendicion = [this](Lado quien) { alRendirse(quien); }});
    }
    // Removes what an earlier opening may have left. It uses the service, so it cannot come before
    // the block above.
    cierra();
    // Only the root is given; the other layers are made from it by their default initialisers, in
    // the order of their declaration, which puts the dialogs on top.
    capas_ = {app_.stage.group()};
    if (app_.Game.idusuario) {
        sondea(sala::sinInternet());
    } else {
        pideLogin();
    }
    return capas_.raiz;
}

// A match may find the player anywhere: under a popup of the hub, in the menu, or in a solo round.
void Multiplayer::tomaLaPantalla() {
    // Timers of the screen being left are cancelled first, so that none fires over the new one. An
    // open hub then only has its layers emptied, while a closed one silences and hides the menu
    // and gets new layers.
    app_.manager.cancelAll();
    app_.cierraPantallas({capas_.raiz});
    if (capas_.raiz) return despeja();
    app_.MASTER.stopFondo();
    app_.MASTER.stopTodas();
    patra_(Patra::Esconde);
    capas_ = {app_.stage.group()};
}

// Leaves any search or match before the screens go. An empty root is afterwards the sign that the
// hub is closed.
void Multiplayer::cierra() {
    if (servicio_->estatusjuego != EstatusJuego::EnLobby) servicio_->entralobby();
    capas_.raiz.remove();
}

void Multiplayer::sale() {
    cierra();
    app_.MASTER.APARECEMENU();
}

void Multiplayer::vuelveAlMenu() {
    patra_(Patra::Vuelve);
    sale();
}

// Empties the layers without removing them, so the caller can draw in them straight away.
void Multiplayer::despeja() {
    for (const Group& capa :
         {capas_.sala, capas_.grupoanimaonline, capas_.grupoAOponente, capas_.conexion, capas_.dialogos}) {
        capa.clear();
    }
}

// A new dialog replaces the one on show. `alPulsar` runs for whichever button is pressed.
void Multiplayer::dialogo(shell::Mensaje mensaje, Callback alPulsar) {
    if (alPulsar) mensaje.alPulsar = [alPulsar](int) { alPulsar(); };
    capas_.dialogos.clear();
    capas_.dialogos.insert(app_.MASTER.mensaje(mensaje));
}

void Multiplayer::pideLogin() {
    // Guarded by the root, so a login that is answered after the hub has closed does nothing. A
    // user id still missing at that point means that the login failed.
    const auto alLoguear = capas_.raiz.guard([this](const auto&) {
        if (!app_.Game.idusuario) {
            return dialogo({.titulo = "ERROR",
                            .cuerpo = "TUVIMOS PROBLEMAS PARA INICIAR SESIÓN, FAVOR INTENTARLO MÁS TARDE.",
                            .etiqueta1 = "ESTÁ BIEN"});
        }
        capas_.sala.clear();
        sondea(sala::sinInternet());
        shell::celebraConexion(app_);
    });
    // The panel is still sliding away when the menu is back, so it outlives the hub.
    const auto alCerrar = [this](const Group& panel) {
        app_.stage.insert(panel);
        vuelveAlMenu();
    };
    esperas::login(
        app_, capas_.sala, [this, alLoguear] { facebook_.loguea(alLoguear); }, alCerrar);
}

// Both answers are guarded, as the player may leave before either comes. Without internet, the
// dialog's button leads back to the menu.
void Multiplayer::sondea(shell::Mensaje sinInternet) {
    app_.MASTER.internet(capas_.raiz.guard([this] { Conectar(); }), capas_.raiz.guard([this, sinInternet] {
        dialogo(sinInternet, [this] { vuelveAlMenu(); });
    }));
}

void Multiplayer::Conectar() {
    if (servicio_->conectado()) return alConectar(true);
    // The overlay goes up before the connection starts; in the other order, an immediate answer
    // would clear the layer too early and the overlay would stay.
    esperas::conexion(app_, capas_.conexion, [this] { vuelveAlMenu(); });
    servicio_->conecta();
}

void Multiplayer::alConectar(bool conectado) {
    // The service outlives the hub, so the answer may find it closed.
    if (!capas_.raiz) return;
    if (conectado) {
        capas_.conexion.clear();
        return muestraSala();
    }
    dialogo({.titulo = "Mantenimiento",
             .cuerpo = "En estos momentos estamos trabajando con nuestros servidores, esto puede tardar "
                       "mucho...\nPendiente ya te avisaremos cuando puedas volver a jugar en línea.",
             .etiqueta1 = "Seré Paciente!"},
            [this] { vuelveAlMenu(); });
}

// ---- Finding an opponent ----

void Multiplayer::muestraSala() {
    capas_.grupoanimaonline.clear();
    capas_.sala.clear();
    // Without a connection the check runs over the lobby drawn below. If it succeeds, `Conectar`
    // leads back here and the lobby is drawn afresh.
    if (!servicio_->conectado()) {
        sondea({.titulo = "Desconectado", .cuerpo = sala::kSinInternet, .etiqueta1 = "Entendido"});
    }
    const auto alIrse = [this] {
        app_.manager.cancelAll();
        sale();
    };
    sala::nuevo(app_, capas_.sala,
                {.busca = [this] { EntraPartida(); },
                 .reta = [this](const shell::FilaAmigo& amigo) { JuegaConAmigo(amigo); },
                 .alCerrar = [this] { patra_(Patra::Vuelve); },
                 .alIrse = alIrse});
}

void Multiplayer::EntraPartida() {
    // The overlay comes first, so that the status line exists when the search reports back.
    EsperandoOponente();
    servicio_->buscapartida();
}

void Multiplayer::JuegaConAmigo(const shell::FilaAmigo& amigo) {
    // The challenge has to come first here, because `EsperandoOponente` picks its text from the
    // service's status.
    servicio_->retaamigo(amigo);
    EsperandoOponente();
}

void Multiplayer::EsperandoOponente() {
    const bool amigo = servicio_->estatusjuego == EstatusJuego::EsperandoAmigo;
    capas_.sala.clear();
    estado_ = esperas::oponente(app_, capas_.sala, amigo ? "Esperando a tu Amigo..." : "Buscando una Partida",
                                [this] { cancelaEspera(); });
}

void Multiplayer::cancelaEspera() {
    // Cancelling comes before the lobby is drawn, or it would also stop whatever the lobby starts.
    app_.manager.cancelAll();
    muestraSala();
    servicio_->purgapartida();
    servicio_->entralobby();
}

void Multiplayer::multiplayerCallback(Evento evento) {
    switch (evento) {
        case Evento::SinOponente: return estado_.setText("...Esperando un Oponente...");
        case Evento::Empieza: estado_.setText("Iniciando Partida"); return IniciaPartida();
        case Evento::OponenteAbandono: return OponenteAbandono();
        case Evento::OponenteSeFue: return OponenteSeFue();
        case Evento::Mori: return Mori();
        case Evento::Aceptada: tomaLaPantalla(); return EsperandoOponente();
        case Evento::Despeja:
            // If the match begins within the 2 s set below, `tomaLaPantalla` cancels the timer,
            // and the waiting overlay does not land on the match.
            despeja();
            // A challenger who has gone in the meantime never comes, and the player needs a way out.
            app_.manager.after(2000ms, capas_.sala.group(), [this] { EsperandoOponente(); });
            return;
    }
}

// ---- The match ----

void Multiplayer::IniciaPartida() {
    // Moves and surrenders are ignored in any other status, so this is set before the match screen
    // exists.
    servicio_->estatusjuego = EstatusJuego::EnPartida;
    tomaLaPantalla();
    patra_(Patra::Arriba);
    partida_ = aparecio::nuevo(
        app_, capas_.grupoAOponente, capas_.grupoanimaonline, servicio_->partida(),
        {.enviamensaje = [this](const common::Paquete& paquete) { servicio_->enviamensaje(paquete); },
         .envianubecita = [this](const online::Nubecita& nubecita) { servicio_->envianubecita(nubecita); },
         .merindo = [this] { meRindo(); },
         .sale = [this] { CierraPartida(); }});
}

void Multiplayer::onUpdatePeersReceived(const online::PaqueteJugada& jugada, Lado quien) {
    Aparecio* const partida = partida_.get();
    // Moves are dropped while the card is up, and once the match has been decided.
    if (!partida || !partida->empezada() || servicio_->estatusjuego != EstatusJuego::EnPartida) return;
    partida->Com(jugada, quien);
    if (jugada.razon != online::PaqueteJugada::Razon::Ganador) return;

    // Leaving `EnPartida` makes the result count once: a repeated winning move stops at the check
    // above, and a surrender no longer adds a loss.
    servicio_->estatusjuego = EstatusJuego::Finalizada;
    if (quien == Lado::Yo) return AnotaVictoria();
    ++app_.Game.perdidos;
    app_.guardaRegistro();
}

// The win itself comes a second later, when the opponent leaves the room.
void Multiplayer::alRendirse(Lado quien) {
    Aparecio* const partida = partida_.get();
    // The player's own surrender is dealt with in `meRindo`, so its echo is ignored. Unlike a
    // move, the opponent's surrender is accepted during the card too.
    if (quien == Lado::Yo || !partida || servicio_->estatusjuego != EstatusJuego::EnPartida) return;
    app_.guardaRegistro();
    partida->TerminaAqui();
    dialogo({.titulo = "Se Rindio tu Oponente",
             .cuerpo = "Se fue tu oponente, decidió rendirse, así que acabas de ganar inmediatamente.",
             .etiqueta1 = "Entendido"});
}

// The box promised a loss on the record, and the server has counted it, so the record does not wait for
// the next login.
void Multiplayer::meRindo() {
    app_.manager.cancelAll();
    // The loss is counted before `entralobby`, while the status still tells whether the match was
    // undecided.
    if (servicio_->estatusjuego == EstatusJuego::EnPartida) ++app_.Game.perdidos;
    app_.guardaRegistro();
    capas_.dialogos.clear();
    // This removes the match screen whose button led here.
    capas_.grupoAOponente.clear();
    servicio_->entralobby();
    // Tied to the root, so the lobby does not come up if the hub is closed within the half second.
    app_.manager.after(500ms, capas_.raiz, [this] {
        patra_(Patra::Esconde);
        muestraSala();
    });
}

void Multiplayer::AnotaVictoria() {
    // Raised before it is sent, since the leaderboard takes the new total: with 4 wins on record,
    // it gets 5.
    ++app_.Game.ganados;
    app_.guardaRegistro();
    const online::partidaDAT data = servicio_->partida();
    app_.servermanager.AnotaScoreMultiplayer(
        {.idjugador2 = data.oponente.usuario, .idpartida = data.partida.idpartida});
    app_.servermanager.updateLeaderboard(app_.Game.ganados, "multijugador");
}

void Multiplayer::OponenteAbandono() {
    app_.manager.cancelAll();
    despeja();
    dialogo(
        {.titulo = "VICTORIA",
         .cuerpo = "Ganaste la Partida por Abandono.\n\nPuede que tu oponente ya no esté conectado, salió "
                   "del juego por más de 5 segundos o simplemente decidió abandonar la partida.\n\nHas "
                   "obtenido la Victoria!",
         .etiqueta1 = "Entendido!",
         .imagen = Gesto::Encantado},
        [this] { CierraPartida(); });
    // The win is recorded while the dialog is still up, so it does not depend on the button being
    // pressed.
    AnotaVictoria();
}

void Multiplayer::OponenteSeFue() {
    app_.manager.cancelAll();
    despeja();
    // No dialog and no score here: the layers stay empty for a second, and then the lobby returns.
    app_.manager.after(1000ms, capas_.sala.group(), [this] { CierraPartida(); });
}

void Multiplayer::Mori() {
    app_.manager.cancelAll();
    despeja();
    dialogo({.titulo = "DERROTADO!",
             .cuerpo = "PERDISTE POR ABANDONO\n\nPuede que salieras de la aplicación por más de 5 segundos o "
                       "problemas en la conexión provocaron tu Derrota!\n\nMás Suerte la próxima!",
             .etiqueta1 = "Está Bien!",
             .imagen = Gesto::Panico},
            [this] { CierraPartida(); });
    app_.guardaRegistro();
}

// Also reached from the results panel, in which case `despeja` removes the match screen that made
// the call.
void Multiplayer::CierraPartida() {
    despeja();
    patra_(Patra::Esconde);
    muestraSala();
    servicio_->entralobby();
}

}  // namespace legacy::segunda
