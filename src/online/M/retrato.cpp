/*
 * Draws a player's photo, with a ring when one is asked for, in a group of its own that can open
 * the player's profile, and draws the badge whose picture tells friends from others.
 */
#include "online/M/retrato.hpp"

#include "social/perfil.hpp"
#include "ui/boton.hpp"

namespace online {

Group ponRetrato(App& app, const Group& grupo, const Retrato& retrato) {
    const Group marco = grupo.group(retrato.at);
    if (retrato.aro > 0) {
        marco.image(
            {.file = "circulito_foto.png", .size = {retrato.aro, retrato.aro}, .alpha = retrato.alphaDelAro});
    }
    app.MASTER.fotos.pon(marco, {.id = retrato.usuario,
                                 .lado = retrato.foto,
                                 .descarga = retrato.descarga,
                                 .sinVersion = retrato.sinVersion});
    if (!retrato.abrePerfil) return marco;
    // The handler keeps its own copy of the id, because `retrato` is a reference that may be gone
    // when the press comes.
    ui::pulsable(app, marco, [&app, id = retrato.usuario] { social::perfil::nuevo(app, id); },
                 {.suena = retrato.suena, .crece = true, .quieto = true});
    return marco;
}

Image ponInsigniaDeAmistad(const Group& grupo, Vec at, bool sonamigos) {
    return grupo.image(
        {.file = sonamigos ? "botones/08.png" : "botones/02.png", .size = {13.5, 14.25}, .at = at});
}

}  // namespace online
