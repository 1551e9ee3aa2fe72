/*
 * Opens a panel, asks for the player's friends and lists those who are online in two columns, best
 * score first. The reply is parsed in the opening function, sorted and filtered in ponLista, and
 * drawn line by line by the helpers. Both ways out, closing and challenging, pass through wrappers
 * that remove the panel before they call the owner. The request is sent last, when the list that
 * its reply fills already exists.
 */
#include "legacy/primera/amigos.hpp"

#include <algorithm>
#include <array>

#include "legacy/adornos.hpp"
#include "ui/boton.hpp"
#include "ui/numeros.hpp"

namespace legacy::primera::amigos {
namespace {

using shell::FilaAmigo;
using AlEnfrentar = std::function<void(const Rival&)>;

// The window of 284 holds two lines of 140 with 2 between them and 1 before the first.
constexpr Size kPanel{316, 338};
constexpr Size kVentana{284, 274};
constexpr Size kLinea{140, 50};
constexpr double kEntreFilas = 52;
constexpr double kColumna = 50;  // where a line's texts start, beside its photo
constexpr std::array kTintes{rgb(205, 232, 178), rgb(190, 226, 240), rgb(250, 214, 150), rgb(244, 198, 186)};
// The id of the players who have no photo anywhere.
constexpr const char* kSinFoto = "000";

// `puesto` counts from 0, over the whole sorted reply.
void ponFoto(App& app, const Group& marco, const std::string& id, int puesto) {
    marco.image({.file = "portafoto.png", .size = {44, 44}});
    // A picture stored under the shared id still wins over a borrowed face.
    if (id == kSinFoto && !app.MASTER.fotos.EXISTEARCHIVO("fbpic/" + id + ".png")) {
        constexpr int kCarasPrestadas = 7;
        marco.image({.file = "mascarafoto.png", .size = {34, 34}, .tint = rgb(252, 239, 207)});
        // Places 0 to 6 give faces 1 to 7, and place 7 starts again at 1. The place and not the id
        // chooses, since these players share one id.
        marco.image({.file = ui::imagenDeCara(1 + puesto % kCarasPrestadas), .size = {32, 32}});
        marco.image({.file = ui::imagenDeGesto(Gesto::Tranquilo), .size = {32, 32}});
    } else {
        app.MASTER.fotos.pon(marco, {.id = id, .lado = 34, .sinVersion = true});
    }
}

void ponDato(const Group& linea, platform::TextDesc dato, double y) {
    dato.at = {kColumna, y};
    dato.anchor = kLeft;
    // 140 - 50 - 3 leaves 87 for the text, with a margin of 3 at the right edge.
    dato.maxWidth = kLinea.w - kColumna - 3;
    linea.text(dato);
}

void ponLinea(App& app, const Group& linea, const FilaAmigo& amigo, Color tinte, AlEnfrentar alEnfrentar) {
    const bool soyYo = amigo.idlogueo == app.Game.idusuario;
    linea.rect({.size = kLinea, .anchor = kTopLeft, .color = soyYo ? grey(0.8) : tinte});
    if (soyYo) {
        ponDato(linea, {.text = app.Game.idioma == 2 ? "Me" : "Yo", .font = fuente, .size = 10}, 8);
        linea.image({.file = "estrella2.png", .size = {18, 18}, .at = {kLinea.w - 12, 12}});
    } else {
        ponDato(linea, {.text = amigo.nombre, .size = 10}, 8);
    }
    ponDato(linea, {.text = "Victorias " + ui::formato(amigo.ganados), .size = 8, .color = kColorDeVictorias},
            18);
    ponDato(linea, {.text = "Derrotas " + ui::formato(amigo.perdidos), .size = 8, .color = kColorDeDerrotas},
            27);
    ui::boton(app, linea,
              {.imagen = "btnamarillo.png",
               .size = {86, 16},
               .at = {kColumna + 43, 40.5},
               .etiqueta = {.texto = "ENFRENTAR", .size = 9}},
              [alEnfrentar, rival = Rival{amigo.idjugador, amigo.pushtoken}] { alEnfrentar(rival); });
}

void ponLista(App& app, const Group& lista, std::vector<FilaAmigo> amigos, const AlEnfrentar& alEnfrentar) {
    // Stable, so friends with equal scores keep the order of the reply.
    std::ranges::stable_sort(amigos, std::greater{}, &FilaAmigo::score);
    int lineas = 0;
    for (int puesto = 0; puesto < std::ssize(amigos); ++puesto) {
        const FilaAmigo& amigo = amigos[puesto];
        // Those offline are skipped but still use up a place, so `puesto` can run ahead of
        // `lineas`, which alone decides the position and the tint.
        if (!amigo.enLinea) continue;
        const auto fila = lineas / 2;
        // The fourth line, with `lineas` at 3, goes to column 1 and row 1: x = 1 + 142 = 143, y =
        // 52.
        const Group linea = lista.group({1 + lineas % 2 * (kLinea.w + 2), fila * kEntreFilas});
        ponLinea(app, linea, amigo, kTintes[lineas % kTintes.size()], alEnfrentar);
        ponFoto(app, linea.group({25, kLinea.h / 2}), amigo.idlogueo, puesto);
        ++lineas;
    }
    // Reached both by an empty reply and by one where nobody is online.
    if (lineas > 0) return;
    lista.text({.text = "UPS!!!\n\nNo tienes amigos conectados ahora mismo, motívalos a jugar...",
                .font = fuente,
                .size = 15,
                .at = {kVentana.w / 2, kVentana.h / 2 - 15},
                .box = {220, 0}});
}

}  // namespace

void nuevo(App& app, const Group& padre, AlEnfrentar alEnfrentar, Callback alCerrar) {
    const Group grupo = padre.group({app.centro.x, app.centro.y - kPanel.h / 2 + 10});
    grupo.image({.file = "recuadro.png", .size = kPanel, .anchor = kTop});
    grupo.text({.text = "Amigos En Linea", .font = fuente, .size = 18, .at = {0, 28}, .embossed = true});
    const auto cierra = [grupo, alCerrar = std::move(alCerrar)] {
        grupo.remove();
        alCerrar();
    };
    // Closing is given as the touch's own action, so the button's callback stays empty.
    ui::boton(app, grupo,
              {.imagen = "btncerrar.png", .at = {kPanel.w / 2 - 30, 28}, .tacto = {.alTocar = cierra}}, {});

    const Group lista = grupo.scrollView({.topLeft = {-kVentana.w / 2, 47}, .size = kVentana}).content();
    const AlEnfrentar enfrenta = [grupo, alEnfrentar = std::move(alEnfrentar)](const Rival& rival) {
        grupo.remove();
        alEnfrentar(rival);
    };
    // The reply may come after the panel has gone, hence the guard. One that cannot be read, or
    // has no data, leaves the list blank, without even the text for no friends.
    pideAmigos(app, lista.guard([&app, lista, enfrenta](const std::string& cuerpo) {
        const auto respuesta = shell::leeAmigos(cuerpo);
        if (respuesta && respuesta->data) ponLista(app, lista, *respuesta->data, enfrenta);
    }));
}

}  // namespace legacy::primera::amigos
