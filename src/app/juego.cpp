/*
 * Builds one running game and opens its sample modules by name. The constructor makes the shared
 * pieces, hands the shell a table of callbacks that lead to the screens above it, and only then
 * runs the start-up. Those callbacks and the module entries refer back into the pieces, which stay
 * at one heap address for as long as the game lives. Opening a module builds the list afresh,
 * looks the name up, clears what an earlier sample left and runs the entry.
 */
#include "app/juego.hpp"

#include <algorithm>
#include <utility>

#include "app/muestras.hpp"
#include "app/primera_generacion.hpp"
#include "app/segunda_generacion.hpp"
#include "legacy/primera/appw.hpp"
#include "legacy/segunda/multiplayer.hpp"
#include "online/multijugador.hpp"
#include "progression/oferta_del_canal.hpp"
#include "progression/recompensa_diaria.hpp"
#include "progression/tienda.hpp"
#include "shell/app.hpp"
#include "shell/arranque.hpp"
#include "social/ajustes.hpp"
#include "social/botonfacebook.hpp"
#include "social/facebook.hpp"
#include "social/leaderboard.hpp"
#include "social/mensajes.hpp"
#include "social/notificaciones.hpp"
#include "solo/paquetes.hpp"
#include "solo/solitario.hpp"
#include "solo/tablero.hpp"

namespace app {

using namespace shell::vocabulario;

// The state that lasts for the whole run, each piece after those that it uses.
struct Juego::Piezas {
    explicit Piezas(platform::Platform& plataforma) : app(plataforma) {}

    shell::Pantallas pantallas();
    std::vector<Modulo> modulos();

    // Members are destroyed in reverse order, so a piece can still reach those above it while it
    // goes.
    App app;
    solo::Solitario solitario{app};
    social::Facebook facebook{app, *app.plataforma.social};
    social::Notificaciones notificaciones{app};
    // Empty until the screen is first asked for; from then on the same object serves each later
    // opening.
    std::optional<online::Multijugador> multijugador;
    legacy::segunda::Multiplayer multiplayer{app, facebook, notificaciones};
    legacy::primera::Appw appw{app};
    // Set by the first abre() that finds its module and never reset, so cleaning starts with the
    // second.
    bool muestraAbierta = false;
    std::vector<Node> duraderos;  // on the stage, and no sample's to take away
};

// Each callback captures `this`, so this object must not move while the app holds the table.
shell::Pantallas Juego::Piezas::pantallas() {
    return {
        .armaPaquetes = [this] { solo::armaPaquetes(app); },
        .menucategorias = [this](const Group& grupo) { solitario.menucategorias(grupo); },

        .tienda = [this](Callback alCerrar) { return progression::tienda::nuevo(app, {}, alCerrar); },
        .checkYoutube = [this] { progression::checkYoutube(app); },
        .recompensaDiaria = [this] { progression::recompensaDiaria(app); },

        .loguea =
            [this](Callback alTerminar) { facebook.loguea([alTerminar](const auto&) { alTerminar(); }); },
        .mensajes = [this](Callback alCerrar) { return social::mensajes::nuevo(app, alCerrar); },
        .leaderboard = [this](Callback alCerrar) { return social::leaderboard::nuevo(app, alCerrar); },
        .ajustes = [this](Callback alCerrar) { return social::ajustes::nuevo(app, alCerrar); },

        .multijugador =
            [this] {
                if (!multijugador) {
                    // The children are listed before and after the construction, and the
                    // difference is what it added: with 4 nodes before and 6 after, the 2 new ones
                    // go into `duraderos`, which dejaLimpio() is told to spare.
                    const std::vector<Node> antes = app.stage.children();
                    multijugador.emplace(app, notificaciones);
                    // What it has made on the stage stays there for the rest of the run.
                    for (const Node& nodo : app.stage.children()) {
                        if (std::ranges::count(antes, nodo) == 0) duraderos.push_back(nodo);
                    }
                }
                // Runs on each opening, the first included; only the construction above happens
                // once.
                multijugador->nuevo();
            },
    };
}

// Built anew on each call. The entries hold references to the pieces, not copies, so a list must
// not outlive them.
std::vector<Modulo> Juego::Piezas::modulos() {
    std::vector<Modulo> lista{
        {"botonfacebook", [this] { social::botonfacebook::nuevo(app, facebook, "Guarda tu progreso"); }},
        {"distribucionletras",
         [this] { solo::distribucionletras::nuevo(app, app.stage.group(), "SANTO DOMINGO"); }},
    };
    std::ranges::move(muestrasDeLeftovers(app), std::back_inserter(lista));
    std::ranges::move(muestrasDePrimeraGeneracion(app, appw, notificaciones), std::back_inserter(lista));
    std::ranges::move(muestrasDeSegundaGeneracion(app, multiplayer, notificaciones),
                      std::back_inserter(lista));
    return lista;
}

Juego::Juego(platform::Platform& plataforma) : piezas_(std::make_unique<Piezas>(plataforma)) {
    // The table goes in before the start-up, so whatever that reaches through `app.pantallas` is
    // already set.
    piezas_->app.pantallas = piezas_->pantallas();
    shell::arranca(piezas_->app);
}

// Defined here because the unique_ptr needs the complete Piezas to delete it, and the header only
// declares it.
Juego::~Juego() = default;

bool Juego::siembraRegistro(platform::Platform& plataforma, const std::string& json) {
    // JSON that cannot be read gives false before the stored record is touched.
    const std::optional<Registro> registro = shell::leeRegistro(json);
    return registro && shell::Global(plataforma).sustituyeRegistro(*registro);
}

App& Juego::app() {
    return piezas_->app;
}

std::string Juego::registro() const {
    return shell::escribeRegistro(piezas_->app.Game);
}

std::vector<std::string> Juego::modulos() const {
    std::vector<std::string> nombres;
    for (const Modulo& modulo : piezas_->modulos()) nombres.push_back(modulo.nombre);
    return nombres;
}

bool Juego::abre(const std::string& nombre) {
    // Kept in a local so that the closure being run stays alive until it returns.
    const std::vector<Modulo> modulos = piezas_->modulos();
    const auto modulo = std::ranges::find(modulos, nombre, &Modulo::nombre);
    // An unknown name returns before the cleaning, and leaves the stage and the flag as they were.
    if (modulo == modulos.end()) return false;
    // The first finds the game as the start-up left it.
    if (std::exchange(piezas_->muestraAbierta, true)) dejaLimpio(piezas_->app, piezas_->duraderos);
    modulo->abre();
    return true;
}

}  // namespace app
