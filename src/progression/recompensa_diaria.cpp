/*
 * Shows the daily gift panel, counts down to the gift and credits it once the server agrees. The
 * constructor draws the panel and then either asks the server for the state of the gift or, with
 * no user, asks the player to sign in. The reply goes to recibe, which draws the prizes and starts
 * a timer of one second; descuenta runs it down and, when the wait is over, ofrece adds the claim
 * button. reclama sends the same prizes that the labels show, and cobra adds them to the record.
 */
#include "progression/recompensa_diaria.hpp"

#include "ui/boton.hpp"
#include "ui/destellos.hpp"
#include "ui/numeros.hpp"
#include "ui/paneles.hpp"

namespace progression {
namespace {

constexpr std::int64_t kCoronasMaster = 10'000;
constexpr std::int64_t kCoronasKing = 5'000;

// In seconds; zero or less when the gift is due. The happy hour halves the wait.
std::int64_t esperaDe(const shell::RespuestaRecompensa& estado) {
    // With reward = 1,000, horas = 86,400 and ahora = 50,000, there are 37,400 seconds left. In
    // the happy hour the period is 43,200, which gives -5,800: the gift is due.
    const std::int64_t periodo = estado.happyhour ? estado.horas / 2 : estado.horas;
    return estado.reward + periodo - estado.ahora;
}

// Run only after setReward has reported success, so a claim that fails leaves the player's totals
// alone.
void cobra(App& app, const shell::Premios& premios) {
    app.Game.coronas += premios.coronas;
    app.Game.pistas += premios.pistas;
    app.Game.pistasletra += premios.pistasletra;
    app.MASTER.mensaje(
        {.titulo = "ENHORABUENA!",
         .cuerpo =
             "TUS RECOMPENSAS HAN SIDO RECLAMADAS SATISFACTORIAMENTE\nRecuerda venir por más cada 24 horas!",
         .etiqueta1 = "GRACIAS",
         .imagen = Gesto::Tranquilo});
    app.servermanager.update(app.servermanager.parametrosLogin());
}

void avisaDelFallo(App& app) {
    app.MASTER.mensaje({.titulo = "UPS!",
                        .cuerpo = "ALGO SALIÓ MAL... Favor verifica tu conexión e intenta nuevamente!",
                        .etiqueta1 = "Entiendo",
                        .imagen = Gesto::Noqueado});
}

// Holds what has to last between the server's reply and the claim: the server's time, the seconds
// left, the prizes drawn and the timer. ponPanel must run before the other drawing methods, as
// they all add to panel_.
class RecompensaDiaria {
public:
    RecompensaDiaria(App& app, const Group& grupo) : app_(app), grupo_(grupo) {
        ponPanel();
        ponPremios();
        panel_.image({.file = "top/10.png", .size = {260, 6}, .at = {0, 208}});
        ponBono(-68, "corona.png", "CORONAS MASTER", kCoronasMaster);
        ponBono(68, "botones/coronasking.png", "CORONAS KING", kCoronasKing);

        if (app_.Game.idusuario) {
            // The reply may come after the player has closed the panel, and the lambda uses this,
            // so it is tied to grupo_ through guard.
            app_.servermanager.getReward(
                grupo_.guard([this](const auto& respuesta) { recibe(respuesta.datos); }));
        } else {
            pideSesion();
        }
    }

private:
    struct Premio {
        Image icono;
        Text rotulo;
    };

    void ponPanel() {
        ui::veloTardio(app_, grupo_);
        // The last argument comes to 0.35 H + 120, so it grows more slowly than the screen: 288
        // for a height of 480, 318.8 for 568.
        const ui::PanelRojo marco = ui::panelRojo(app_, grupo_, 0.6 * app_.H - 0.25 * (app_.H - 480));
        ui::entraLatiendo(app_, marco.arriba);
        ui::botonCerrar(
            app_, grupo_, marco.arriba, [this] { grupo_.remove(); }, ui::kMudo);

        panel_ = grupo_.group({app_.centro.x, marco.borde.top});
        titulo_ = panel_.text({.text = "Regalos cada 24 horas",
                               .font = fuente,
                               .size = 16,
                               .at = {0, 22},
                               .color = kRojoOscuro,
                               .embossed = true});
        panel_.image({.file = "regalos.png", .at = {0, 100}});
        estado_ = panel_.text({.text = "...Buscando tus regalos...",
                               .font = fuente,
                               .size = 14,
                               .at = {0, 100},
                               .box = {184, 76},
                               .middle = true});
    }

    Premio ponPremio(double x, const char* portador, platform::ImageDesc icono, const char* texto) {
        const Image fondo = panel_.image({.file = portador, .at = {x, 175}});
        // The icon is placed from the left edge of its backing, whose width comes from the
        // picture, so the backing has to be made first. The label is then kept 32 units narrower
        // than the backing.
        icono.at = {fondo.bounds().left + 5, fondo.y() - 1};
        return {panel_.image(icono), panel_.text({.text = texto,
                                                  .font = fuente,
                                                  .size = 11,
                                                  .at = fondo.position() + Vec{7, 0},
                                                  .maxWidth = fondo.width() - 32})};
    }

    void ponPremios() {
        // These amounts only fill the labels until sorteaPremios writes the real ones; without a
        // reply from the server they stay.
        pergaminos_ =
            ponPremio(-92, "botones/portador1.png", {.file = "rollopista.png", .size = {25.3, 32}}, "+ 1 ");
        coronas_ =
            ponPremio(3, "botones/portador.png", {.file = "botones/28.png", .size = {27, 28.5}}, "+ 1,000 ");
        plumas_ = ponPremio(98, "botones/portador1.png",
                            {.file = "plumaletra.png", .size = {31.5, 30.1}, .rotation = -20}, "+ 1 ");
    }

    void ponBono(double x, const char* imagen, const char* nombre, std::int64_t cantidad) {
        const Group bono = panel_.group({x, 272});
        bono.text({.text = nombre,
                   .font = fuente,
                   .size = 11,
                   .at = {0, -38},
                   .color = kRojoOscuro,
                   .embossed = true});
        bono.image({.file = imagen});
        bono.text({.text = "+" + ui::formato(cantidad),
                   .font = fuente,
                   .size = 14,
                   .at = {0, 38},
                   .color = kTurquesa,
                   .embossed = true});
    }

    void pideSesion() {
        // Whatever the player answers, the panel closes: without a session it has nothing to count
        // down or to give.
        app_.MASTER.mensaje(
            {.titulo = "INICIA SESIÓN",
             .cuerpo = "Para poder recibir tus recompensas cada 24 horas debes haber iniciado sesión con "
                       "Facebook, además podrás competir con otros jugadores y tu progreso siempre estará "
                       "guardado con nosotros.",
             .etiqueta1 = "ENTIENDO",
             .imagen = Estampa{"botones/19.png", {45, 47}},
             .alPulsar = [grupo = grupo_](int) { grupo.remove(); }});
    }

    void recibe(const std::optional<shell::RespuestaRecompensa>& respuesta) {
        // With no reply it stops here, so neither the countdown nor the claim button ever starts.
        if (!respuesta) {
            estado_.setText("UPS!, No pudimos conectar\ncon tus recompensas\n\nIntenta más tarde!");
            return;
        }
        if (respuesta->happyhour) anunciaHappyHour();
        ahora_ = respuesta->ahora;
        restante_ = esperaDe(*respuesta);
        sorteaPremios();
        // The timer must be stored before the first descuenta, which cancels it at once if the
        // gift is already due. That direct call also spares the player a second of the old text.
        cuenta_ = app_.manager.every(1000ms, grupo_, [this] { descuenta(); });
        descuenta();
    }

    void anunciaHappyHour() {
        titulo_.setText("HAPPY HOUR");
        // Four steps of 200 ms, each delayed until the one before it ends: the title swells,
        // shrinks out of sight, comes back larger and settles at its normal size after 800 ms.
        app_.manager.to(titulo_, {.scale = 1.1, .time = 200ms});
        app_.manager.to(titulo_, {.scale = 1, .alpha = 0, .time = 200ms, .delay = 200ms});
        app_.manager.to(titulo_, {.scale = 1.2, .alpha = 1, .time = 200ms, .delay = 400ms});
        app_.manager.to(titulo_, {.scale = 1, .alpha = 1, .time = 200ms, .delay = 600ms});
        panel_.text({.text = "SOLO POR HOY: Recibe recompensas en menos tiempo.",
                     .font = fuente,
                     .size = 8,
                     .at = titulo_.position() + Vec{0, 16}});
    }

    void sorteaPremios() {
        // Drawn once for each reply and kept, so that the labels, the claim and the credit all use
        // the same amounts. The crowns are always 10,000 + 5,000 = 15,000, the sum of the two
        // bonuses on the panel; only the hints depend on chance.
        premios_ = {.coronas = kCoronasMaster + kCoronasKing,
                    .pistas = app_.random.between(0, 2),
                    .pistasletra = app_.random.between(0, 2)};
        coronas_.rotulo.setText("+ " + ui::formato(premios_.coronas));
        pergaminos_.rotulo.setText("+ " + ui::formato(premios_.pistas));
        plumas_.rotulo.setText("+ " + ui::formato(premios_.pistasletra));
    }

    void descuenta() {
        // Takes the second off before it tests: 3 left shows 2, and 1 left makes the gift ready. A
        // wait that is already zero or negative passes straight to the offer.
        if (--restante_ > 0) {
            estado_.setText("DEBES ESPERAR \n" + ui::cuentaAtras(restante_));
        } else {
            // Without this the timer would call ofrece again each second and pile up claim
            // buttons.
            cuenta_.cancel();
            ofrece();
        }
    }

    void ofrece() {
        estado_.setText("RECOMPENSAS LISTAS");
        estado_.setColor(kTurquesa);
        ui::boton(app_, panel_,
                  {.imagen = "botones/botonmarrongrande.png",
                   .size = {193.5, 49},
                   .at = {0, 360},
                   .etiqueta = {"RECLAMAR", 16},
                   .tacto = ui::kInerte},
                  [this] { reclama(); });
        chispea(coronas_, 20);
        chispea(plumas_, 30);
        chispea(pergaminos_, 35);
    }

    void chispea(const Premio& premio, int rafagas) {
        // The bursts come 10 ms apart, so 20 of them last about 0.2 seconds and 35 about 0.35; the
        // three prizes start together and stop one after another.
        app_.manager.repeat(rafagas, 10ms, grupo_,
                            [this, icono = premio.icono](int) { ui::destellos(app_, icono, panel_); });
    }

    void reclama() {
        // Sends back the server's own time from its reply, not the device's clock, along with the
        // prizes on show. On failure the panel stays open with its button, and nothing has been
        // credited.
        app_.servermanager.setReward(ahora_, premios_, grupo_.guard([this](bool exito) {
            if (!exito) return avisaDelFallo(app_);
            grupo_.remove();
            cobra(app_, premios_);
        }));
    }

    App& app_;
    Group grupo_;
    Group panel_;  // its origin is the middle of the frame's top edge
    Text titulo_;
    Text estado_;
    Premio pergaminos_;
    Premio coronas_;
    Premio plumas_;

    std::int64_t ahora_ = 0;  // the server's time when it replied
    std::int64_t restante_ = 0;
    shell::Premios premios_;
    Timer cuenta_;
};

}  // namespace

void recompensaDiaria(App& app) {
    const Group grupo = app.stage.group();
    // The timer and the button call back into the RecompensaDiaria, so it has to outlive this
    // function; the group owns it.
    grupo.own<RecompensaDiaria>(app, grupo);
}

}  // namespace progression
