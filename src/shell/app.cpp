#include "shell/app.hpp"

#include <algorithm>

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

void App::cierraPantallas(const std::vector<Node>& menos) const {
    for (const Node& pantalla : stage.children()) {
        const bool esCapa = pantalla == capas.gruporaiz || pantalla == capas.grupovoz;
        if (!esCapa && std::ranges::count(menos, pantalla) == 0) pantalla.remove();
    }
    // What the menu opens lies in the root, above its layers.
    const std::vector<Node> enLaRaiz = capas.gruporaiz.children();
    for (auto nodo = std::ranges::find(enLaRaiz, capas.grupoescenario); nodo != enLaRaiz.end(); ++nodo) {
        if (*nodo != capas.grupoescenario && *nodo != capas.grupomenu && *nodo != capas.grupojuego)
            nodo->remove();
    }
    capas.grupomenu.clear();
    capas.grupojuego.clear();
    capas.grupojuego.setAlpha(1);  // the shop hides it for as long as it is open
}

}  // namespace shell
