#include "shell/app.hpp"

#include "common/resources.hpp"

namespace shell {

App::App(platform::Platform& anfitrion)
    : Lienzo{.display = anfitrion.display,
             .plain = anfitrion.plain,
             .manager = anfitrion.manager,
             .random = anfitrion.random,
             .clic = [this] { MASTER.suena(Sonido::Madera); }},
      plataforma(anfitrion),
      palabras(common::resourceDir() / "words") {}

}  // namespace shell
