/*
 * Puts a round photo in a group, taking it from the resources, the disk or the web, in that order.
 * `pon` returns the place at once, and a finished download runs the same drawing lambda to fill it
 * later. The id becomes part of a path and of a URL, so `safeId` is checked before either is
 * built.
 */
#include "shell/fotos.hpp"

#include "common/text.hpp"
#include "platform/platform.hpp"
#include "platform/window.hpp"

namespace shell {
namespace {

using namespace ui::tipos;
using platform::Folder;

constexpr double kLadoDeLaMascara = 100;

std::string rutaDe(const std::string& id) {
    return "fbpic/" + id + ".png";
}

void dibuja(const Group& hueco, const std::string& archivo, Folder carpeta, double lado) {
    // The mask is 100 wide, so a photo of side 30 needs it at 0.3.
    const double escala = lado / kLadoDeLaMascara;
    hueco.image({.file = archivo, .size = {lado, lado}, .folder = carpeta})
        .setMask({.file = "mascarafoto.png", .scale = {escala, escala}});
}

}  // namespace

Group Fotos::pon(const Group& grupo, const Foto& foto) {
    const Group hueco = grupo.group(foto.at);
    if (!common::safeId(foto.id)) return hueco;

    // Captures copies, since after a download it runs when `pon` has returned and its `foto` may
    // be gone.
    const auto dibujaGuardada = [hueco, foto] {
        dibuja(hueco, rutaDe(foto.id), Folder::Documents, foto.lado);
    };
    if (foto.id == "0") {
        dibuja(hueco, "icono.png", Folder::Resources, foto.lado);
    } else if (EXISTEARCHIVO(rutaDe(foto.id))) {
        dibujaGuardada();
    } else if (foto.descarga) {
        descargafotonoexistia(foto.id, dibujaGuardada, foto.sinVersion);
    }
    return hueco;
}

bool Fotos::EXISTEARCHIVO(const std::string& ruta) const {
    return plataforma_.files.exists(ruta);
}

void Fotos::descargafotonoexistia(const std::string& id, Callback alTerminar, bool sinVersion) {
    // Checked here too, because this method is public and can be called without `pon`.
    if (!common::safeId(id)) return plataforma_.console.log("hubo un error");
    const std::string url =
        plataforma_.settings.graphUrl + (sinVersion ? "/" : "/v6.0/") + id + "/picture?type=normal";
    plataforma_.web->send({.url = url},
                          [this, ruta = rutaDe(id), alTerminar](const platform::WebEvent& evento) {
                              // The order matters: the body is written only after the request has
                              // succeeded and `isPicture` accepts it. Anything else stored under
                              // this path would be found by `EXISTEARCHIVO` and drawn as the photo
                              // from then on.
                              if (!evento.ok() || !platform::isPicture(evento.body) ||
                                  !plataforma_.files.write(ruta, evento.body)) {
                                  return plataforma_.console.log("hubo un error");
                              }
                              plataforma_.files.excludeFromBackup(ruta);
                              if (alTerminar) alTerminar();
                          });
}

}  // namespace shell
