/*
 * Builds a friend grid one tile at a time: `nuevo` takes the next free cell and draws a button, a
 * name, a last-seen line, a photo and a badge into a new group. Position and id both come from the
 * running count, so tiles must be made in display order, with `set` called before a list is filled
 * afresh.
 */
#include "social/generaamigos.hpp"

#include "social/textos.hpp"
#include "ui/boton.hpp"

namespace social {
namespace {

constexpr int kColumnas = 5;
constexpr Size kCelda{60, 90};
constexpr Vec kPrimeraCelda{24, 88};

void ponUltimaVez(const Group& ficha, Vec centro, const std::string& texto) {
    // Being online is recognised from the finished text, which must therefore equal `kEnLinea`
    // exactly.
    const bool enLinea = texto == kEnLinea;
    ficha.text({.text = texto,
                .font = fuente,
                .size = 6,
                .at = centro + Vec{0, enLinea ? 25 : 29},
                .color = enLinea ? Color{0.05, 0.55, 0.05} : grey(0.3)});
}

void ponInsignia(const Group& ficha, Vec at) {
    ficha.image({.file = "top/03_.png", .size = {23.1, 10.12}, .at = at});
    ficha.text({.text = "RETAR",
                .font = fuente,
                .size = 5,
                .at = at,
                .color = kWhite,
                .embossed = true,
                .emboss = kRelieveNegro});
}

}  // namespace

Group GeneraAmigos::nuevo(const Group& lista, const shell::FilaAmigo& amigo, const std::string& ahora) {
    // With seven tiles made, the next falls in row 1, column 2, centred at {144, 178}, and gets id
    // 8.
    const int fila = cuenta_ / kColumnas;
    const int columna = cuenta_ % kColumnas;
    const Vec centro = kPrimeraCelda + Vec{kCelda.w * columna, kCelda.h * fila};
    const int id = ++cuenta_;

    const Group ficha = lista.group();
    // The tap holds copies of `CBACK` and the id, not `this`; with an empty `CBACK` it calls
    // nothing.
    ui::boton(app_, ficha,
              {.imagen = "botones/25.png", .size = {45, 47}, .at = centro, .tacto = {.crece = true}},
              [reta = CBACK, id] {
                  if (reta) reta(id);
              });
    ficha.text({.text = nombreCorto(amigo.nombre, 1),
                .font = fuente,
                .size = 8,
                .at = centro - Vec{0, 28},
                .color = grey(0.2),
                .maxWidth = 46});
    ponUltimaVez(ficha, centro, ultimaVez(amigo.fecha, ahora));
    app_.MASTER.fotos.pon(ficha,
                          {.id = amigo.idlogueo, .lado = 36, .at = centro - Vec{0, 1.5}, .sinVersion = true});
    ponInsignia(ficha, centro + Vec{18, 12});
    return ficha;
}

}  // namespace social
