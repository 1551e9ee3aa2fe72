/*
 * Takes the game from a loaded record to a usable menu: `arranca` builds the menu, connects the
 * system, advert and push listeners, asks the server about the version, and ends with the credits
 * or the welcome on top. The steps share `app.Game`, which they read and amend in memory; the
 * system listener writes it to disk on suspend or exit. The callbacks hold `app` by reference, so
 * it has to outlive them.
 */
#include "shell/arranque.hpp"

#include "shell/app.hpp"
#include "shell/aviso.hpp"
#include "shell/bienvenida.hpp"
#include "shell/creditos.hpp"
#include "shell/nube.hpp"
#include "shell/voz.hpp"

namespace shell {
namespace {

void ofreceSalir(App& app) {
    app.MASTER.mensaje(
        {.titulo = "Salir del Juego",
         .cuerpo = "Realmente te vas? Deseas cerrar el juego y marcharte o te quieres quedar jugando?",
         .etiqueta1 = "Me Voy",
         .etiqueta2 = "Me Quedo",
         .imagen = Gesto::Triste,
         .alPulsar = [&app](int boton) {
             if (boton == 1) app.plataforma.system.requestExit();
         }});
}

void escuchaAlSistema(App& app) {
    app.plataforma.system.listen([&app](platform::SystemEvent evento) {
        using enum platform::SystemEvent;
        // Back offers the way out only while `menudesplegado` is set; at other times this listener
        // ignores it.
        if (evento == Back && app.MASTER.menudesplegado) ofreceSalir(app);
        if (evento == Suspend || evento == Exit) app.guardaRegistro();
    });
}

// Gives the toast of the notification that launched the game, if one did.
Group preparaNotificaciones(App& app) {
    // A reference to the service itself, so the delayed lambda below can still use it after this
    // function has returned.
    platform::Push& push = *app.plataforma.push;
    push.listen([&app](const platform::PushPayload&) { AvisaNuevoMensaje(app); });
    Group aviso;
    if (app.plataforma.system.launchedByNotification()) aviso = AvisaNuevoMensaje(app);

    const std::string token = push.token();
    // Without a usable token the stored one is dropped and registration waits four seconds. With
    // one, the preferences are sent unless `mandopreferencias` is already set.
    if (token.empty() || token == "unknown") {
        app.Game.pushToken.reset();
        app.plain.after(4000ms, [&push] { push.registerDevice(); });
        push.subscribe("GameInvites");
    } else {
        app.Game.pushToken = token;
        if (!app.Game.mandopreferencias) app.servermanager.updatePreferencias();
    }
    return aviso;
}

void anunciaVersion(App& app) {
    // A phone would open its store's page here; the desktop has no store, so the box only closes.
    const auto ActVersion = [&app](int boton) {
        if (boton == 1) app.log("abre link");
    };
    app.MASTER.mensaje({.titulo = "NUEVA VERSIÓN",
                        .cuerpo = "Tenemos una nueva versión disponible, debes actualizar para poder jugar "
                                  "en línea entre otras novedades.",
                        .etiqueta1 = "ACTUALIZAR!",
                        .etiqueta2 = "Luego",
                        .alPulsar = ActVersion});
}

void VerifyStatus(App& app) {
    app.servermanager.directa("appversion.php", {{"version", "3"}}, 15s,
                              [&app](const platform::WebEvent& evento) {
                                  // A failed request leaves `MASTER.APP` as it was and shows the
                                  // player nothing.
                                  if (!evento.ok()) return;
                                  app.log("Response: " + evento.body);
                                  app.MASTER.APP = leeEstado(evento.body);
                                  // The state may come back empty, so it is tested before
                                  // `actualiza` is read.
                                  if (app.MASTER.APP && app.MASTER.APP->actualiza) anunciaVersion(app);
                              });
}

// From the fourth start on, two starts in five bring the channel offer.
void cuentaApertura(App& app) {
    std::optional<int>& apertura = app.Game.apertura;
    // An absent count becomes 0, so the first four starts give 0, 1, 2 and 3, and the fourth is
    // the first to pass `> 2`. Of the draws 1 to 5, only 4 and 5 pass `> 3`.
    apertura = apertura ? *apertura + 1 : 0;
    if (*apertura > 2 && !app.Game.checkedYoutube && app.random.between(1, 5) > 3) {
        app.plain.after(5000ms, app.pantallas.checkYoutube);
    }
}

}  // namespace

void arranca(App& app) {
    app.pantallas.armaPaquetes();
    app.MASTER.APARECEMENU();
    escuchaAlSistema(app);
    app.MASTER.anuncios.inicia();

    if (app.Game.idusuario) {
        entraEnLaNube(app);
    } else {
        app.log("no se ha registrado o iniciado sesion");
    }
    // The handle is kept because the credits or the welcome are put on the stage after the toast,
    // which then has to be raised again.
    const Group aviso = preparaNotificaciones(app);
    iniciaVozDeEspera(app);
    // Only an unset country is filled in, with "US" when the system gives an empty one.
    if (!app.Game.country) {
        const std::string pais = app.plataforma.system.country();
        app.Game.country = pais.empty() ? "US" : pais;
    }
    VerifyStatus(app);

    if (app.Game.bienvenida) {
        creditos(app);
    } else {
        newBienvenida(app);
    }
    // The credits would hide it, and the welcome dim it, for the whole of its four seconds.
    if (aviso) aviso.toFront();
    cuentaApertura(app);
}

}  // namespace shell
