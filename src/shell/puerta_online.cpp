/*
 * Stands between the main menu and the online mode: it looks for the first thing that keeps the
 * player out and shows one box about it. The order runs from a service state that is not known,
 * through a mode that is off or in maintenance, to a player who is not logged in. In that last
 * case the box can start the social login, which ends later in a callback, when the call that
 * opened the box has already answered false.
 */
#include "shell/puerta_online.hpp"

#include "shell/app.hpp"
#include "shell/nube.hpp"

namespace shell {
namespace {

// There is no result argument: success is read from `Game.idusuario`, so the login must have
// stored it before this runs.
void trasElLogin(App& app) {
    if (app.Game.idusuario) return celebraConexion(app, Gesto::Encantado);
    app.log("mensaje no pudo conectarse a facebook");
    app.MASTER.mensaje({.titulo = "ERROR",
                        .cuerpo = "TUVIMOS PROBLEMAS PARA INICIAR SESIÓN, FAVOR INTENTARLO MÁS TARDE.",
                        .etiqueta1 = "ESTÁ BIEN",
                        .imagen = Gesto::Noqueado});
}

Mensaje invitacionAlLogin(App& app) {
    return {.titulo = "Inicia Sesión",
            .cuerpo =
                "Para entrar al modo multijugador debes haber iniciado sesión con tu cuenta de Facebook, "
                "así también sincronizamos tu progreso, entre otras ventajas.\n\n"
                "Te gustaría Iniciar Sesión ahora?",
            .etiqueta1 = "Iniciar Sesión",
            .etiqueta2 = "Más Tarde",
            .imagen = Estampa{"botones/19.png", {45, 47}},
            .alPulsar = [&app](int boton) {
                // Any answer but the first button changes nothing.
                if (boton != 1) return;
                app.log("inicia sesion de fb");
                app.pantallas.loguea([&app] { trasElLogin(app); });
            }};
}

std::optional<Mensaje> impedimento(App& app) {
    const auto& estado = app.MASTER.APP;
    // This test has to stay first, since the two below dereference `estado`.
    if (!estado) {
        return Mensaje{"Verifica tu conexión",
                       "Al parecer tienes problemas con tu conexion, favor verifica y reinicia el juego!",
                       "Ok, Gracias!"};
    }
    if (estado->multijugador == EstadoDelServicio::Modo::Apagado) {
        return Mensaje{"Fuera de Servicio",
                       "Por el momento hemos desactivado el modo multijugador, cuando vuelva a estar "
                       "disponible te enterarás!",
                       "Ok, Gracias!"};
    }
    if (estado->multijugador == EstadoDelServicio::Modo::EnMantenimiento) {
        return Mensaje{
            "MANTENIMIENTO",
            "Estamos dándole mantenimiento a nuestros servidores, por favor intenta a jugar más tarde!",
            "Ok, Gracias!"};
    }
    if (!app.Game.idusuario) return invitacionAlLogin(app);
    return std::nullopt;
}

}  // namespace

bool cruzaPuertaOnline(App& app) {
    const std::optional<Mensaje> aviso = impedimento(app);
    if (aviso) app.MASTER.mensaje(*aviso);
    return !aviso;
}

}  // namespace shell
