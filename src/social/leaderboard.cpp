/*
 * Shows an overlay of ranked players, picked by a tab for the ranking and a button for the scope.
 * Either choice is stored first and then goes through `actualiza`, which shows a login prompt,
 * redraws a stored answer or asks the server. `dibuja` and `ponEstado` both empty the list before
 * they fill it, so the last to run decides what is on show. Closing slides the whole group away
 * and removes it.
 */
#include "social/leaderboard.hpp"

#include <map>
#include <utility>

#include "shell/nube.hpp"
#include "social/adornos.hpp"
#include "social/perfil.hpp"
#include "social/textos.hpp"
#include "ui/numeros.hpp"
#include "ui/paneles.hpp"
#include "ui/pestanas.hpp"

namespace social::leaderboard {
namespace {

using shell::Clasificacion, shell::FilaLider;

struct Ranking {
    const char* rotulo;
    const char* tipo;
    const char* icono;
    Size sizeDeIcono;
};

// Indexed by tab number, so the order here is the order of the tabs. `tipo` goes to the server and
// also starts the cache key. If `ui::kPestanas` grew without a new entry, the extra one would hold
// null strings.
constexpr std::array<Ranking, ui::kPestanas> kRankings{{
    {"XP", "otroxp", "botones/29.png", {16.2, 16.92}},
    {"Victorias", "victoriasmensual", "botones/05.png", {16.2, 17.1}},
    {"Coronas", "leadercoronas", "botones/28.png", {16.2, 17.1}},
}};

struct Ambito {
    const char* rotulo;
    const char* modo;
    const char* imagen;
    Size size;
    // Offset from the centre of the bar. A positive one also has its image mirrored.
    double x;
};

constexpr std::array<Ambito, 3> kAmbitos{{
    {"Solo Amigos", "friends", "top/09.png", {81.5, 22.5}, 0},
    {"LOCAL", "local", "top/08.png", {59.5, 23}, -69.5},
    {"TODOS", "global", "top/08.png", {59.5, 23}, 69.5},
}};
// Index of the "global" entry, the scope chosen on opening; it must follow if `kAmbitos` is
// reordered.
constexpr std::size_t kTodos = 2;

// Longer answers are cut here. 24 places fill 12 lines of two.
constexpr int kPuestos = 24;

// Without a place the text ends in "?", as it does before the first answer arrives.
std::string textoDePuesto(std::optional<std::int64_t> puesto) {
    return "Estás en el puesto No. " + (puesto ? std::to_string(*puesto) : "?");
}

// Odd places go in the left column, even ones in the right.
void ponFila(App& app, const Group& lista, int puesto, const FilaLider& lider, const Ranking& ranking) {
    // Place 5 goes left and place 6 right, both on line (5 + 1) / 2 = (6 + 1) / 2 = 3, at y = 105.
    const bool izquierda = puesto % 2 == 1;
    const int linea = (puesto + 1) / 2;
    const Group fila = lista.group({app.centro.x + (izquierda ? -80 : 78), 40 * linea - 15});

    const Image fondo = fila.image({.file = "botones/leader3.png", .size = {148.75, 44.8}});
    const Image marco = fila.image({.file = "botoninvitar.png", .size = {30.6, 30.6}, .at = {-39, -1}});
    app.MASTER.fotos.pon(fila, {.id = lider.idlogueo, .lado = 26, .at = marco.position()});

    const Group numero = ui::creanumeros(std::to_string(puesto) + '.', 0.8, fila.group());
    // Half the measured width is added so that the number grows to the right from a fixed left
    // edge: -76 for one digit, -81 from place 10 on.
    numero.setPosition({numero.bounds().width() / 2 - (puesto < 10 ? 76 : 81), -5});

    fila.text({.text = nombreCorto(lider.nombre, 3),
               .font = fuente,
               .size = 7,
               .at = {24, -10},
               .color = grey(0.3),
               .box = {86, 15},
               .middle = true,
               .embossed = true});
    fila.image({.file = ranking.icono, .size = ranking.sizeDeIcono, .at = {0, 5}});
    ui::creanumeros(ui::formato(lider.puntos), 0.65, fila.group({9, -2}), {1, 0.5, 0});

    // The tap copies the id, since `lider` is a reference into the answer being drawn.
    ui::pulsable(app, fondo, [&app, id = lider.idlogueo] { perfil::nuevo(app, id); },
                 {.crece = true, .saltarin = marco});
}

class Leaderboard {
public:
    // The parts are added from back to front. `actualiza` comes last because it needs `lista_` and
    // `miPuesto_`. With a safe top of 50, `seguro` is 40, so the panel starts at 205, the bar at
    // 235 and the curtain at 57.5.
    Leaderboard(App& app, const Group& grupo, Callback alCerrar)
        : app_(app), grupo_(grupo), alCerrar_(std::move(alCerrar)) {
        const double seguro = 0.8 * app.display.safeTop();
        const double arriba = 165 + seguro;
        ponFondo();
        ponPanel(arriba);
        ponLista(arriba);
        ponBarra(arriba + 30);
        ui::cortina(app, grupo, {.y = 37.5 + seguro / 2});
        actualiza();
    }

private:
    struct BotonDeAmbito {
        Image imagen;
        Text rotulo;
    };

    void ponFondo() {
        velo_ = ui::velo(app_, grupo_, 0.1, grey(0, 0.5));
        app_.manager.to(velo_, {.alpha = 1, .time = 500ms, .delay = 900ms});
        ui::veloTardio(app_, grupo_);
        ui::fondoAzul(app_, grupo_, 400ms, 200ms);
    }

    void ponPanel(double arriba) {
        ui::PanelConPestanas panel{.papel = rgb(249, 240, 239),
                                   .arriba = arriba,
                                   .alElegir =
                                       [this](int pestana) {
                                           // Stored before the refresh, which reads the tab from
                                           // `ranking_`.
                                           ranking_ = pestana;
                                           actualiza();
                                       },
                                   .alCerrar = [this] { cierra(); }};
        for (std::size_t i = 0; i < kRankings.size(); ++i) panel.rotulos[i] = {kRankings[i].rotulo, 13};
        ui::Pestanas(app_, grupo_, panel);
    }

    // The last places must be able to rise clear of the crowd, which stands in front of the list.
    void ponLista(double arriba) {
        lista_ = grupo_
                     .scrollView({.topLeft = {0, arriba + 50},
                                  .size = {app_.W, app_.H - arriba},
                                  .padding = 105 + ui::alturaDeMirones(app_)})
                     .content();
        ui::mirones(app_, grupo_, 0.5);
    }

    void ponBarra(double y) {
        const Group barra = grupo_.group({app_.centro.x, y + 3});
        miPuesto_ = barra.text({.text = textoDePuesto({}), .font = fuente, .size = 10, .at = {0, -21}});
        barra.image({.file = "top/10.png", .size = {200.5, 27.5}});
        barra.rect({.size = {app_.W - 44, 0.5}, .at = {0, 17}, .color = grey(0.6)});
        // `marcaAmbito` walks the whole of `botones_`, so all the scopes must be in place before
        // it runs.
        for (std::size_t i = 0; i < kAmbitos.size(); ++i) ponAmbito(barra, i);
        marcaAmbito();
    }

    void ponAmbito(const Group& barra, std::size_t indice) {
        const Ambito& ambito = kAmbitos[indice];
        const Image imagen = barra.image({.file = ambito.imagen, .size = ambito.size, .at = {ambito.x, 0}});
        if (ambito.x > 0) imagen.setScale({-1, 1});
        const Text rotulo =
            barra.text({.text = ambito.rotulo, .font = fuente, .size = 9, .at = {ambito.x, 0}});
        botones_[indice] = {imagen, rotulo};

        const auto elige = [this, indice] {
            ambito_ = indice;
            marcaAmbito();
            actualiza();
        };
        ui::pulsable(app_, imagen, elige, {.suena = false, .salta = false, .alTocar = [this, rotulo] {
                                               ui::pop(app_, rotulo, 1.1, 500ms);
                                           }});
    }

    void marcaAmbito() const {
        for (std::size_t i = 0; i < botones_.size(); ++i) {
            // The unchosen images are left nearly invisible rather than hidden: they are the
            // objects that take the taps.
            botones_[i].imagen.setAlpha(i == ambito_ ? 1 : 0.01);
            botones_[i].rotulo.setColor(i == ambito_ ? rgb(109, 29, 8) : Color{0.13, 0.03, 0});
        }
    }

    // Scrolls back to the top and fills the list for the current tab and scope. Without a
    // logged-in user nothing is asked of the server.
    void actualiza() {
        app_.manager.to(lista_, {.y = 0, .time = 1000ms});
        if (!app_.Game.idusuario) return pideSesion();

        const Ranking& ranking = kRankings.at(ranking_);
        const std::string modo = kAmbitos.at(ambito_).modo;
        const std::string clave = ranking.tipo + modo;
        // Stored answers last as long as this object, so switching back to a ranking costs no
        // request, while reopening the overlay starts with an empty cache.
        if (const auto guardada = cache_.find(clave); guardada != cache_.end()) {
            return dibuja(guardada->second, ranking);
        }
        // `clave` is copied so that the answer is filed under the pair that was asked for.
        // `ranking` may be kept by reference because it points into the static `kRankings`. Errors
        // are not stored, so choosing the same pair again makes a new request.
        app_.servermanager.getNewLeaderboard(
            ranking.tipo, modo,
            grupo_.guard([this, clave, &ranking](const shell::Respuesta<Clasificacion>& respuesta) {
                if (respuesta.error)
                    return ponEstado("Sin datos que mostrar\nVerifique su conexión a la red.");
                if (respuesta.datos) dibuja(cache_[clave] = *respuesta.datos, ranking);
            }));
    }

    void dibuja(const Clasificacion& clasificacion, const Ranking& ranking) const {
        // An answer without a table leaves the rows and the player's place as they were.
        if (!clasificacion.leaderboard) return;
        lista_.clear();
        miPuesto_.setText(textoDePuesto(clasificacion.miposicion));
        int puesto = 0;
        for (const FilaLider& lider : *clasificacion.leaderboard) {
            // The place is simply the position in the answer, which must therefore arrive already
            // sorted; points are not compared here.
            if (++puesto > kPuestos) break;
            ponFila(app_, lista_, puesto, lider, ranking);
        }
    }

    void ponEstado(const char* texto) const {
        lista_.clear();
        lista_.text({.text = texto,
                     .font = fuente,
                     .size = 12,
                     .at = {app_.centro.x, 60},
                     .color = kColorDeEstado,
                     .box = {280, 60}});
    }

    void pideSesion() {
        // This must come before the button, because it empties the list that the button is put
        // into.
        ponEstado(
            "Inicia sesión para poder ver la tabla de líderes, competir contra tus amigos y guardar tu "
            "progreso.");
        ui::boton(app_, lista_,
                  {.imagen = "botones/botonmarrongrande.png",
                   .size = {193.5, 49},
                   .at = {app_.centro.x, 124},
                   .etiqueta = {.texto = "  Inicia Sesión", .size = 12, .color = kRojoOscuro}},
                  [this] { iniciaSesion(); })
            .image({.file = "botones/19.png", .size = {31.5, 32.9}, .at = {-62, 0}});
    }

    // The login is followed up even if the overlay has been closed by the time it ends.
    void iniciaSesion() {
        const auto reabre = grupo_.guard([this](int) {
            // `cierra` leaves the group on the stage for the 300 ms of its slide, so this flag is
            // what keeps a closed overlay from opening again.
            if (cerrado_) return;
            grupo_.remove();
            nuevo(app_, alCerrar_);
        });
        // Captures `app` and not `this`, since the overlay may be gone when the login ends.
        // Success is judged by whether there is a user id by then.
        app_.pantallas.loguea([&app = app_, reabre] {
            if (!app.Game.idusuario) return app.log("no se pudo iniciar sesion");
            shell::celebraConexion(app, {}, reabre);
        });
    }

    void cierra() {
        // A second tap during the slide does nothing, so `alCerrar_` runs at most once.
        if (std::exchange(cerrado_, true)) return;
        // The fade of the veil starts 900 ms after opening and would otherwise darken it again
        // during a quick close.
        app_.manager.cancelTransitions(velo_);
        velo_.setAlpha(0.1);
        if (alCerrar_) alCerrar_();
        app_.plain.to(grupo_, {.y = 400, .time = 300ms, .remove = true});
    }

    App& app_;
    Group grupo_;
    Callback alCerrar_;
    Image velo_;
    Group lista_;
    Text miPuesto_;
    // In the order of `kAmbitos`, so that `ambito_` indexes both.
    std::array<BotonDeAmbito, kAmbitos.size()> botones_;
    std::size_t ranking_ = 0;
    std::size_t ambito_ = kTodos;
    std::map<std::string, Clasificacion> cache_;
    bool cerrado_ = false;
};

}  // namespace

Group nuevo(App& app, Callback alCerrar) {
    // Starts 400 lower and transparent, then rises into place; `cierra` slides it back down the
    // same distance.
    const Group grupo = app.stage.group({0, 400});
    grupo.setAlpha(0);
    app.manager.to(grupo, {.y = 0, .alpha = 1, .time = 500ms});
    grupo.own<Leaderboard>(app, grupo, std::move(alCerrar));
    return grupo;
}

}  // namespace social::leaderboard
