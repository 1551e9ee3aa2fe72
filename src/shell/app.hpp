// One running game, as its screens see it. It outlives them all, so any callback may capture it.
#pragma once

#include <string_view>

#include "common/palabras.hpp"
#include "platform/platform.hpp"
#include "shell/global.hpp"
#include "shell/master.hpp"
#include "shell/registro.hpp"
#include "shell/servermanager.hpp"
#include "ui/lienzo.hpp"

namespace shell {

// What the start-up and the main menu call that lies above the shell.
struct Pantallas {
    Callback armaPaquetes;
    std::function<void(const Group& grupo)> menucategorias;
    std::function<Group(Callback alCerrar)> tienda;
    Callback checkYoutube;
    Callback recompensaDiaria;
    std::function<void(Callback alTerminar)> loguea;
    std::function<Group(Callback alCerrar)> mensajes;
    std::function<Group(Callback alCerrar)> leaderboard;
    std::function<Group(Callback alCerrar)> ajustes;
    Callback multijugador;
};

// The layers at the back of the stage, from the bottom. Every other screen is a group above them.
struct Capas {
    Group gruporaiz;
    Group grupoescenario = gruporaiz.group();
    Group grupomenu = gruporaiz.group();
    Group grupojuego = gruporaiz.group();
    Group grupovoz = gruporaiz.parent().group();  // over the root, where the idle voice notices touches
};

struct App : ui::Lienzo {
    // Loads the record and the word lists; `arranca` does the rest.
    explicit App(platform::Platform& anfitrion);
    App(const App&) = delete;

    void log(std::string_view linea) const { plataforma.console.log(linea); }
    void guardaRegistro() { global.guardaRegistro(Game); }
    // Removes every screen and popup, the menu's front among them, but these groups. The scenery stays.
    void cierraPantallas(const std::vector<Node>& menos) const;

    platform::Platform& plataforma;
    Global global{plataforma};
    Registro Game = global.cargaRegistro();
    const common::Palabras palabras;
    const Capas capas{stage.group()};
    Master MASTER{*this};
    ServerManager servermanager{*this};
    Pantallas pantallas;
};

// What the folders above the shell open into their own namespaces.
namespace vocabulario {
using namespace ui::tipos;
using shell::App, shell::Estampa, shell::Gesto, shell::kSinFin, shell::Patra, shell::Registro, shell::Sonido;
}  // namespace vocabulario

}  // namespace shell
