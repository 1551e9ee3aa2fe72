#include "legacy/primera/lobby.hpp"

#include <map>
#include <utility>

#include "legacy/adornos.hpp"
#include "legacy/carta.hpp"
#include "legacy/primera/OnlineAnimacion.hpp"
#include "legacy/primera/amigos.hpp"
#include "legacy/primera/partida.hpp"
#include "online/control_salida.hpp"
#include "social/leaderboard.hpp"
#include "ui/boton.hpp"
#include "ui/paneles.hpp"

namespace legacy::primera::lobby {
namespace {

using OnlineAnimacion::Salida;

constexpr Color kTinteDeCasillas = rgb(130, 200, 235);
// A banner shows for five seconds, perhaps after another one: a challenge left unanswered longer is turned
// down, so that the challenger does not wait for nothing.
constexpr Millis kRetoSinRespuesta{15'000};

class Lobby {
public:
    Lobby(App& app, const Group& grupo, social::Notificaciones& notificaciones)
        : app_(app), grupo_(grupo), notificaciones_(notificaciones) {
        barra_.image({.file = "backtexto.png"});
        barra_.text({.text = "Bienvenido al Multiplayer", .font = fuente, .size = 17, .embossed = true});
        cerrar_ = ponCerrar(barra_, [this] { sal(); });
    }

    void alEventoDeSala(const EventoDeSala& evento) {
        app_.log(describe(evento));
        if (evento.logrado(EventoDeSala::Tipo::Connect) && !oponente_) busca({});
    }

    void alRecibirPush(const platform::PushPayload& push) {
        app_.log("### PUSH CALLBACK ###");
        const std::optional<AvisoPartida> aviso = leeAviso(push);
        if (!aviso) return;
        switch (aviso->tipo) {
            case AvisoPartida::Tipo::Encontrada:
                // The push names only the match; who plays it, and on which word, has to be asked for.
                return pide({.rival = busqueda_.rival,
                             .revancha = busqueda_.revancha,
                             .idpartida = aviso->idpartida});
            case AvisoPartida::Tipo::Reto: return alSerRetado(*aviso);
            case AvisoPartida::Tipo::Rechazo: return alSerRechazado(*aviso);
            case AvisoPartida::Tipo::Abandono: return alIrseElOponente(*aviso);
            default:
                if (Partida* partida = partida_.get(); partida && deEstaPartida(*aviso))
                    partida->aplica(*aviso);
        }
    }

    // The server ends the match for the opponent, so the player may always leave for the menu.
    void alVolver() {
        if (!enPartida()) return;
        if (!oponente_->idpartida.empty()) dejaPartida(app_, oponente_->idpartida);
        despeja();
        ponMenu();
    }

    void juegaContra(const OponenteEncontrado& oponente) {
        // A friend who challenges the player now finds him busy.
        for (const auto& [idjugador, reto] : retos_) {
            reto.cartel.remove();
            rechazaReto(app_, reto.retador);
        }
        retos_.clear();
        oponente_ = oponente;
        seFue_ = abandonada_ = false;
        barra_.setVisible(false);
        despeja();
        carta_ = presenta(oponente.jugador);
        app_.manager.after(500ms, carta_, [this] { ponPartida(); });
    }

private:
    struct Reto {
        Rival retador;
        Group cartel;
    };

    // On the card or the board of a match that has not ended.
    bool enPartida() const {
        const Partida* partida = partida_.get();
        return carta_ || (partida && !partida->terminada());
    }

    void alSerRetado(const AvisoPartida& aviso) {
        if (enPartida()) return rechazaReto(app_, aviso.quien);
        // Only his last challenge stands.
        if (const auto antes = retos_.find(aviso.quien.idjugador); antes != retos_.end())
            antes->second.cartel.remove();
        const Rival retador = aviso.quien;
        const Group cartel =
            notificaciones_
                .nuevo({.tipo = social::Notificacion::Tipo::Invitacion,
                        .titulo = "TE HA INVITADO A JUGAR!",
                        .nombre = aviso.nombre,
                        .usuario = aviso.usuario,
                        .callback = grupo_.guard([this, retador](std::optional<std::int64_t> acepta) {
                            responde(retador, acepta.has_value());
                        })})
                .grupo;
        // It goes with the lobby.
        grupo_.insert(cartel);
        retos_[retador.idjugador] = {retador, cartel};
        // Its timer goes with the banner, which a later challenge of his replaces.
        app_.plain.after(kRetoSinRespuesta, cartel, [this, retador, cartel] {
            if (!retos_.contains(retador.idjugador)) return;
            cartel.remove();
            responde(retador, false);
        });
    }

    void responde(const Rival& retador, bool acepta) {
        retos_.erase(retador.idjugador);
        if (!acepta || enPartida()) return rechazaReto(app_, retador);
        // Challenging him back is what makes the match.
        despeja();
        busca({.rival = retador});
    }

    void alSerRechazado(const AvisoPartida& aviso) {
        if (!espera_ || !busqueda_.rival || busqueda_.rival->idjugador != aviso.quien.idjugador) return;
        despeja();
        ponMenu();
        notificaciones_.nuevo({.tipo = social::Notificacion::Tipo::Burbuja, .titulo = "No Puedo!"});
    }

    void alIrseElOponente(const AvisoPartida& aviso) {
        if (!oponente_ || !deEstaPartida(aviso) || !enPartida()) return;
        // The board is not there yet.
        if (carta_) {
            abandonada_ = true;
            return;
        }
        avisaAbandono();
    }

    // The box lies over the board, which it keeps from being played, and goes with it.
    void avisaAbandono() {
        shell::Mensaje mensaje = online::victoriaPorAbandono();
        mensaje.alPulsar = [this, partida = partida_](int) {
            if (Partida* sigue = partida.get(); sigue && !sigue->terminada()) {
                seFue_ = true;
                sigue->terminaPorAbandono();
            }
        };
        pantalla_.insert(app_.MASTER.mensaje(mensaje));
    }

    // A push that names no match is taken to be about the one that is open.
    bool deEstaPartida(const AvisoPartida& aviso) const {
        return aviso.idpartida.empty() || oponente_->idpartida.empty() ||
               aviso.idpartida == oponente_->idpartida;
    }

    // At the title bar's top-right corner, in a group centred on the bar.
    Button ponCerrar(const Group& grupo, Callback accion) {
        return ui::boton(app_, grupo, {.imagen = "btncerrar.png", .at = {144, -16}}, std::move(accion));
    }

    void despeja() {
        app_.manager.cancelAll();
        clasificacion_.remove();
        contenido_.clear();
    }

    void sal() {
        dejaPartida(app_, "");
        grupo_.remove();
        app_.MASTER.APARECEMENU();
    }

    void ponMenu() {
        contenido_.clear();
        barra_.setVisible(true);
        cerrar_.setVisible(true);
        const Group menu = contenido_.group(app_.centro);
        const auto opcion = [&](const char* texto, double y, Callback accion) {
            const auto elige = [menu, accion = std::move(accion)] {
                menu.remove();
                accion();
            };
            ui::boton(app_, menu,
                      {.imagen = "btnamarillo.png",
                       .size = {220, 50},
                       .at = {0, y},
                       .etiqueta = {.texto = texto, .size = 17},
                       .tacto = {.alTocar = elige}},
                      {});
        };
        opcion("Jugar Contra un Amigo", -66, [this] { ponAmigos(); });
        opcion("Oponente Aleatorio", 0, [this] { busca({}); });
        opcion("Reglas", 66, [this] {
            clasificacion_ = social::leaderboard::nuevo(app_, grupo_.guard([this] { ponMenu(); }));
        });
    }

    void ponAmigos() {
        cerrar_.setVisible(false);
        amigos::nuevo(
            app_, contenido_, [this](const Rival& rival) { busca({.rival = rival}); }, [this] { ponMenu(); });
    }

    void busca(const Busqueda& busqueda) {
        busqueda_ = busqueda;
        const Group espera = espera_ = contenido_.group();
        ui::velo(app_, espera, 0.5);
        const char* estado =
            busqueda.rival ? "Esperando a que tu oponente acepte la partida" : "Buscando al Oponente";
        ponBusqueda(app_, espera, estado, kTinteDeCasillas);
        ponCerrar(espera.group(barra_.position()), [this] {
            despeja();
            ponMenu();
        });
        pide(busqueda);
    }

    void pide(const Busqueda& busqueda) {
        pidePartida(app_, busqueda, grupo_.guard([this](const std::string& cuerpo) {
            const std::optional<OponenteEncontrado> oponente = leeOponente(cuerpo);
            if (!oponente) return;
            app_.global.saveTable(cuerpo, "data.json");
            juegaContra(*oponente);
        }));
    }

    Group presenta(const online::DatosJugador& oponente) {
        const Registro& Game = app_.Game;
        const Group grupo = contenido_.group();
        const online::DatosJugador yo{.ganados = Game.ganados,
                                      .perdidos = Game.perdidos,
                                      .nombre = Game.nombre,
                                      .usuario = Game.idlogueo.value_or("")};
        ponCarta(app_, grupo, {.oponente = oponente, .yo = yo},
                 {.titulo = "¡PREPARATE!", .emblema = {"vs.png", {64, 64}}, .abrePerfil = false});
        grupo.setAlpha(0);
        app_.manager.to(grupo, {.alpha = 1, .time = 1000ms});
        return grupo;
    }

    void ponPartida() {
        online::ponFundido(app_, grupo_);
        despeja();
        const common::EntradaPalabra palabra = buscaEnLasListas(app_.palabras, oponente_->palabra);
        const Group pantalla = pantalla_ = contenido_.group();
        const auto alTerminar = [this, palabra](online::Resultado resultado) {
            OnlineAnimacion::nuevo(
                app_, contenido_, resultado, [this](Salida salida) { sigue(salida); }, palabra, !seFue_);
        };
        const auto alJugar = [this, idpartida = oponente_->idpartida](AvisoPartida::Tipo tipo,
                                                                      Cuenta cuenta) {
            informaJugada(app_, idpartida, tipo, cuenta);
        };
        partida_ = pantalla.own<Partida>(app_, pantalla, *oponente_, palabra,
                                         Partida::Avisos{.alTerminar = alTerminar, .alJugar = alJugar});
        if (std::exchange(abandonada_, false)) avisaAbandono();
    }

    void sigue(Salida salida) {
        if (salida == Salida::Menu) return sal();
        despeja();
        if (salida == Salida::Lobby) return ponMenu();
        busca({.rival = oponente_->rival, .revancha = true});
    }

    App& app_;
    Group grupo_;
    social::Notificaciones& notificaciones_;
    Group barra_ = grupo_.group({app_.centro.x, 36 + app_.display.safeTop()});
    Group contenido_ = grupo_.group();
    Button cerrar_;
    Group clasificacion_;  // lies over the lobby, so it would hide a match that starts meanwhile
    Busqueda busqueda_;
    std::optional<OponenteEncontrado> oponente_;
    Owned<Partida> partida_;
    Group carta_;
    Group pantalla_;                      // the match's
    Group espera_;                        // the search's
    std::map<std::int64_t, Reto> retos_;  // by challenger, while his banner may still be answered
    bool abandonada_ = false;             // the opponent left while the card was on show
    bool seFue_ = false;                  // the match ended because he left
};

}  // namespace

Abierto nuevo(App& app, Appw& appw, social::Notificaciones& notificaciones) {
    const Group grupo = app.stage.group();
    Lobby* lobby = grupo.own<Lobby>(app, grupo, notificaciones).get();
    appw.nuevo(grupo.guard(std::bind_front(&Lobby::alEventoDeSala, lobby)));
    app.plataforma.system.listen(grupo.guard([lobby](platform::SystemEvent evento) {
        if (evento == platform::SystemEvent::Back) lobby->alVolver();
    }));
    // Over the status line, which the first connection has only now made.
    grupo.toFront();
    return {.grupo = grupo,
            .alRecibirPush = grupo.guard(std::bind_front(&Lobby::alRecibirPush, lobby)),
            .juegaContra = grupo.guard(std::bind_front(&Lobby::juegaContra, lobby))};
}

}  // namespace legacy::primera::lobby
