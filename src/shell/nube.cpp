/*
 * Signs the game in to the server and settles which progress counts when the cloud holds a copy.
 * callbacklistenerLogin sorts the reply; a waiting copy goes to compara, and if its XP differs the
 * player chooses in ofreceEleccion and confirms in reconfirma. The dialogs answer later, so each
 * handler carries its own copy of the cloud's data, while App is held by reference and must
 * outlive them.
 */
#include "shell/nube.hpp"

#include <fmt/core.h>

#include "shell/app.hpp"
#include "shell/json.hpp"

namespace shell {
namespace {

// The server's row, and the record that its `file` holds.
struct CopiaEnLaNube {
    FilaJugador fila;
    Registro registro;
    bool xpConocida = true;  // a copy without a number for its XP matches no device's progress

    std::string xp() const { return xpConocida ? std::to_string(registro.xp) : "?"; }
};

// Looks at the raw text, because the parsed record's XP cannot tell a missing number from a real
// one. Digits in quotes count as a number; a negative value does not.
bool tieneXp(const std::string& file) {
    const std::optional<json::Valor> objeto = json::decodifica(file);
    return objeto && json::entero(json::campo(*objeto, "xp")).has_value();
}

// Declared ahead because this and reconfirma call each other.
void ofreceEleccion(App& app, const CopiaEnLaNube& copia);

// Takes over just what the row really holds: with 12 wins and no losses given, the wins become 12
// and the losses stay as they were.
void asignaDatosDelServidor(Registro& Game, const FilaJugador& fila) {
    if (fila.idjugador) Game.idjugador = fila.idjugador;
    if (!fila.idlogueo.empty()) Game.idlogueo = fila.idlogueo;
    Game.ganados = fila.ganados.value_or(Game.ganados);
    Game.perdidos = fila.perdidos.value_or(Game.perdidos);
}

// Game itself is left untouched. The login is repeated under the cloud row's identity with
// sobreescribe set, and no callback is given for the reply.
void conservaDispositivo(App& app, const CopiaEnLaNube& copia) {
    app.log("progreso dispositivo");
    app.servermanager.login({.iddispositivo = app.plataforma.system.deviceId(),
                             .email = copia.fila.email,
                             .nombre = copia.fila.nombre,
                             .sobreescribe = true,
                             .idlogueo = copia.fila.idlogueo});
}

// The cloud's record replaces the device's, except for the screen ratios and the push token, which
// belong to this device. The user id is kept only where the copy has none.
void tomaLaNube(App& app, const CopiaEnLaNube& copia) {
    Registro tomado = copia.registro;
    if (!tomado.idusuario) tomado.idusuario = app.Game.idusuario;
    tomado.ratiox = app.Game.ratiox;
    tomado.ratioy = app.Game.ratioy;
    tomado.pushToken = app.Game.pushToken;
    // Comes after the record is copied, so the row's ids and counts win over those inside the
    // file.
    asignaDatosDelServidor(tomado, copia.fila);

    app.Game = std::move(tomado);
    // Game has to be replaced before this and the save, so that both work from the new progress.
    app.pantallas.armaPaquetes();
    app.guardaRegistro();
    app.log("progreso servidor");
    app.log("CARGADO SATISFACTORIAMENTE");
}

// Takes a plain function so that the action and the way back have one type. Button 1 carries it
// out; button 2 returns to the first question, so the answers lead out only through a confirmed
// choice.
void reconfirma(App& app, const CopiaEnLaNube& copia, const std::string& pregunta,
                void (*hazlo)(App&, const CopiaEnLaNube&)) {
    app.MASTER.mensaje(
        {.titulo = "RECONFIRMANDO",
         .cuerpo = "Estás seguro deseas sustituir " + pregunta + "?\nNO hay marcha atrás si dices que SI...",
         .etiqueta1 = "SI",
         .etiqueta2 = "ESPERA",
         .imagen = Gesto::Inquieto,
         .alPulsar = [&app, copia, hazlo](int boton) { (boton == 1 ? hazlo : ofreceEleccion)(app, copia); }});
}

void ofreceEleccion(App& app, const CopiaEnLaNube& copia) {
    const auto elige = [&app, copia](int boton) {
        if (boton == 1) {
            reconfirma(app, copia, "nuestra información en la nube por el progreso actual de tu dispositivo",
                       conservaDispositivo);
        } else {
            reconfirma(app, copia, "tu progreso actual del dispositivo por nuestra información en la nube",
                       tomaLaNube);
        }
    };
    app.MASTER.mensaje(
        {.titulo = "DATOS USUARIO",
         .cuerpo = fmt::format(
             "Encontramos datos tuyos Guardados en fecha: {} en nuestra nube de datos.\n\n"
             "Selecciona <NUESTRA NUBE> si quieres usar ésta información con XP: {}, o "
             "<Dispositivo>  si usamos el progreso que llevas actualmente en tu dispositivo de XP: {}?",
             copia.fila.fecha.empty() ? "?" : copia.fila.fecha, copia.xp(), app.Game.xp),
         .etiqueta1 = "DISPOSITIVO",
         .etiqueta2 = "NUESTRA NUBE",
         .imagen = Estampa{"avance.png", {53, 54}},
         .alPulsar = elige});
}

// XP alone decides: 8000 on both sides asks nothing, even if other values differ. An unknown XP
// leads to the question whatever number the record shows.
void compara(App& app, const CopiaEnLaNube& copia) {
    if (copia.xpConocida && copia.registro.xp == app.Game.xp) {
        return app.log("ya existe en el servidor pero son iguales");
    }
    app.log(fmt::format("nube: {} XP, nivel {}; dispositivo: {} XP, nivel {}", copia.xp(),
                        copia.registro.nivel, app.Game.xp, app.Game.nivel));
    ofreceEleccion(app, copia);
}

// The progress stays, and meets the new account's cloud copy as after any first sign-in.
void cambiaDeCuenta(App& app) {
    app.Game.idusuario.reset();
    app.Game.idlogueo.reset();
    app.Game.idjugador.reset();
    app.Game.usuariossilenciados.clear();
    // Saved before the sign-in opens, so the old identity stays gone even if the player gives up
    // there.
    app.guardaRegistro();
    app.pantallas.loguea([&app] {
        // The id was cleared above, so having one now means that the sign-in went through.
        if (app.Game.idusuario) celebraConexion(app, Gesto::Encantado);
    });
}

// Nothing else signs a player out, so one whose account is gone would be refused for good.
void ofreceCambioDeCuenta(App& app) {
    app.MASTER.mensaje(
        {.titulo = "OTRA CUENTA",
         .cuerpo =
             "Entraste con una cuenta distinta de la que usa este juego.\n"
             "Si perdiste la anterior puedes cambiar de cuenta: tu progreso se queda en el dispositivo.",
         .etiqueta1 = "CAMBIAR",
         .etiqueta2 = "AHORA NO",
         .imagen = Gesto::Inquieto,
         .alPulsar = [&app](int boton) {
             if (boton == 1) cambiaDeCuenta(app);
         }});
}

}  // namespace

void entraEnLaNube(App& app) {
    app.servermanager.login(app.servermanager.parametrosLogin(),
                            [&app](const auto& respuesta) { callbacklistenerLogin(app, respuesta); });
}

void callbacklistenerLogin(App& app, const Respuesta<RespuestaLogin>& respuesta) {
    // Tested ahead of the error, so that a refusal which also carries one still reaches the
    // dialog.
    if (respuesta.otraCuenta) return ofreceCambioDeCuenta(app);
    if (respuesta.error) return app.log("error de conexion");
    if (!respuesta.datos) return;
    const auto& [proceso, fila] = *respuesta.datos;
    app.log(proceso + " este es el proceso");
    if (!fila) return;

    if (proceso == "en espera") {
        const std::optional<Registro> guardado = leeRegistro(fila->file);
        // An unreadable copy ends the matter here, before any ids are assigned.
        if (!guardado) return;
        compara(app, {*fila, *guardado, tieneXp(fila->file)});
    }
    app.log("ASIGNE ID JUGADOR");
    // Also reached after compara, which returns while its dialog is still open: the ids are
    // assigned whichever progress the player then picks.
    asignaDatosDelServidor(app.Game, *fila);
}

void celebraConexion(App& app, std::optional<Estampa> imagen, std::function<void(int)> alPulsar) {
    app.MASTER.mensaje({.titulo = "CONECTADOS!",
                        .cuerpo = "Gracias por conectarte a Facebook, ya tu progreso está actualizado y "
                                  "puedes compartir con tus amigos!",
                        .etiqueta1 = "Listo!",
                        .imagen = std::move(imagen),
                        .alPulsar = std::move(alPulsar)});
    // Does not wait for the button, so the question about the cloud copy may open while this box
    // is still up.
    entraEnLaNube(app);
}

}  // namespace shell
