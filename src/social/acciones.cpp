/*
 * Carries out what a player chooses to do to another from a profile popup: befriend, silence,
 * block or report. actua turns away impossible requests, then hands over to one function per
 * action, which either asks the server at once or first puts a question to the player. The
 * server's answer comes back through the listener that informa builds from a Desenlace, the set of
 * texts for that action. On success the popup is removed; on failure it stays, so the player can
 * try again.
 */
#include "social/acciones.hpp"

#include "social/adornos.hpp"

namespace social {
namespace {

// The texts of a Desenlace go in this order: title, message on success, message on failure, and
// optionally the label of the button.
constexpr Desenlace kSolicitado{
    "Solicitud Enviada",
    "Ahora solo queda esperar que tu amigo acepte tu invitación, mientras, sigue jugando!",
    "No pudimos enviar tu solicitud de amistad, intenta más tarde!"};
constexpr Desenlace kSilenciado{
    "Usuario Silenciado",
    "Silenciado Satisfactoriamente\nSi deseas puedes activar sus notificaciones nuevamente en las opciones "
    "de ajustes del juego, lista de usuarios silenciados y listo!\nYa este jugador no podrá enviarte "
    "notificaciones",
    "No pudimos silenciar a este jugador, favor intenta más tarde!"};
constexpr Desenlace kActivado{
    "Usuario Activado",
    "Notificaciones de éste usuario activadas satisfactoriamente\nSi deseas puedes volver a silenciarlo al "
    "abrir su perfil desde el menu de ajustes, opción silenciados.",
    "No pudimos activar este jugador, favor intenta más tarde!"};
constexpr Desenlace kBloqueado{
    "Usuario Bloqueado",
    "Bloqueado Satisfactoriamente\nSi deseas puedes desbloquearlo en las opciones de ajustes del juego, "
    "lista de usuarios bloqueados y listo!\nYa este jugador no podrá enviarte notificaciones, invitación a "
    "juego y desaparecerá de todas las tablas de puntuación.",
    "No pudimos bloquear a este jugador, favor intenta más tarde!"};
constexpr Desenlace kReportado{
    "Usuario REPORTADO",
    "REPORTE ENVIADO Satisfactoriamente\nGracias por reportar a este usuario, nuestro interés es poder crear "
    "un ambiente de competencia y diversión sana para todos...\n\n¡BIEN HECHO!",
    "No pudimos reportar a este jugador, favor intenta más tarde!", "GRACIAS!"};

// Each entry is both the label of a button and the reason sent to the server, so rewording one
// changes what is reported.
constexpr std::array kMotivos{"Puntuación Inflada", "Tácticas Abusivas", "Molestoso", "Obsceno",
                              "Actitud Sospechosa"};

void explica(App& app, const std::string& titulo, const std::string& cuerpo, Gesto gesto) {
    app.MASTER.mensaje({.titulo = titulo, .cuerpo = cuerpo, .etiqueta1 = "Entendido", .imagen = gesto});
}

void pregunta(App& app, const char* titulo, const char* cuerpo, const char* si, Callback hazlo) {
    app.MASTER.mensaje({.titulo = titulo,
                        .cuerpo = cuerpo,
                        .etiqueta1 = si,
                        .etiqueta2 = "Cancelar",
                        .imagen = Gesto::Triste,
                        .alPulsar = [hazlo = std::move(hazlo)](int boton) {
                            // Button 1 is the confirmation; any other result leaves things as they
                            // are.
                            if (boton == 1) hazlo();
                        }});
}

void pideSesion(App& app, Accion accion) {
    const std::string para = accion == Accion::Agregar ? "agregar amigos a tu juego" : "BLOQUEAR un jugador";
    explica(app, "Inicia Sesión",
            "Debes iniciar sesión para poder " + para + " así como guardar tu progreso.", Gesto::Encantado);
}

// The request is sent only when the two are not yet friends; otherwise the player just gets an
// explanation and the popup stays.
void agrega(App& app, const Group& popup, const std::string& id, bool sonAmigos) {
    if (!sonAmigos) return app.servermanager.solicitudAmistad(id, informa(app, popup, kSolicitado));
    explica(app, "Ya son Amigos",
            "Ustedes están conectados en nuestra platadorma, verifica que\n\n¡Son Amigos!", Gesto::Encantado);
}

// Silencing goes straight to the server, while undoing it needs a confirmation first. The flag is
// the state in the loaded profile, so the call always asks for its opposite.
void cambiaSilencio(App& app, const Group& popup, const std::string& id, bool silenciado) {
    if (!silenciado) return silencia(app, id, true, informa(app, popup, kSilenciado));
    pregunta(app, "Ya Está Silenciado",
             "Este jugador está Silenciado por ti, estás seguro que deseas activar sus notificaciones "
             "nuevamente?",
             "ACTIVAR", [&app, popup, id] { silencia(app, id, false, informa(app, popup, kActivado)); });
}

// Works as cambiaSilencio does, but calls the server directly: unlike silencing, blocking records
// nothing in app.Game here.
void cambiaBloqueo(App& app, const Group& popup, const std::string& id, bool bloqueado) {
    if (!bloqueado) return app.servermanager.BloqueaUsuario(id, true, informa(app, popup, kBloqueado));
    pregunta(app, "Ya Está Bloqueado",
             "Este jugador está bloqueado por ti, estás seguro que deseas desbloquearlo?", "DESBLOQUEAR",
             [&app, popup, id] {
                 // The id was copied into this callback, since the profile it came from may be
                 // gone by the time the player answers.
                 app.servermanager.BloqueaUsuario(id, false, informa(app, popup, kDesbloqueado));
             });
}

void eligeMotivo(App& app, const Group& popup, const std::string& id) {
    const Group pergamino = abrePergamino(app, popup);
    pergamino.text(
        {.text = "¿Por qué deseas\nReportar al Jugador?", .font = fuente, .size = 12, .at = {0, -112}});
    // Five buttons 42 apart stand at -76, -34, 8, 50 and 92. Another reason would land at 134, so
    // check it against the cancel button, which is placed from the height of the scroll.
    double y = -76;
    for (const char* motivo : kMotivos) {
        ui::boton(app, pergamino,
                  {.imagen = kBanda,
                   .size = {161.5, 35.5},
                   .at = {0, y},
                   .etiqueta = {motivo},
                   .tacto = kCreceMudo},
                  [&app, popup, id, motivo] {
                      app.servermanager.ReportaUsuario(id, motivo, informa(app, popup, kReportado));
                  });
        y += 42;
    }
    // Closes only the scroll; the profile popup underneath stays open.
    ui::boton(app, pergamino,
              {.imagen = "btnmensaje1.png",
               .size = {113.5, 24},
               .at = {0, kPapiro.h / 2 - 17},
               .etiqueta = {"CANCELAR"},
               .tacto = kCreceMudo},
              [pergamino] { pergamino.remove(); });
}

}  // namespace

// Needs a profile whose jugador is present, as it is dereferenced without a test. The order of the
// checks matters: acting on oneself is refused first, whatever the action, and then a session is
// required for everything but reporting.
void actua(App& app, const Group& popup, const shell::PerfilJugador& perfil, Accion accion) {
    const std::string& id = perfil.jugador->idlogueo;
    // With nobody signed in idusuario is empty and equals no id, so a signed-out player passes
    // this test and can still report.
    if (id == app.Game.idusuario) {
        return explica(app, "OOPPS!", "Estás intentando accionar sobre ti mismo\nVerifica por favor!",
                       Gesto::Panico);
    }
    if (accion != Accion::Reportar && !app.Game.idusuario) return pideSesion(app, accion);

    switch (accion) {
        case Accion::Agregar:
            // Each of the three flags is optional. Without it the current state is unknown, so the
            // tap does nothing rather than risk the wrong request.
            if (perfil.sonamigos) agrega(app, popup, id, *perfil.sonamigos);
            return;
        case Accion::Silenciar:
            if (perfil.silenciado) cambiaSilencio(app, popup, id, *perfil.silenciado);
            return;
        case Accion::Bloquear:
            if (perfil.bloqueado) cambiaBloqueo(app, popup, id, *perfil.bloqueado);
            return;
        case Accion::Reportar: return eligeMotivo(app, popup, id);
    }
}

// The oyente is called on success and on failure alike, without a test, so it must not be empty.
void silencia(App& app, const std::string& id, bool decision, shell::OyenteDeExito oyente) {
    app.servermanager.SilencioNotificaciones(id, decision,
                                             [&app, id, decision, oyente = std::move(oyente)](bool exito) {
                                                 // The local list changes only once the server has
                                                 // agreed, and before the listener runs, so the
                                                 // listener already sees the new state. Lifting a
                                                 // silence stores false and keeps the key: readers
                                                 // must look at the value, not at whether the id is
                                                 // there.
                                                 if (exito) app.Game.usuariossilenciados[id] = decision;
                                                 oyente(exito);
                                             });
}

// The listener keeps its own copy of the texts and of the popup handle, because it runs after this
// call has returned. It holds app by reference, so app must outlive the request.
shell::OyenteDeExito informa(App& app, const Group& popup, const Desenlace& desenlace) {
    return [&app, popup, desenlace](bool exito) {
        if (!exito) return explica(app, "Error", desenlace.error, Gesto::Noqueado);
        app.MASTER.mensaje({.titulo = desenlace.titulo,
                            .cuerpo = desenlace.exito,
                            .etiqueta1 = desenlace.boton,
                            .imagen = Gesto::Tranquilo});
        popup.remove();
    };
}

}  // namespace social
