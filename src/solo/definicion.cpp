/*
 * Shows a definition on a paper sheet over a dark layer, and supplies the pieces for it.
 * abreCortina and cierraCortina are a pair that any popup can use: one slides an empty layer in,
 * the other slides it out and removes it. abreDefinicion fills such a layer and doesn't mask its
 * text, so enmascara has to be applied beforehand.
 */
#include "solo/definicion.hpp"

#include <algorithm>

#include "common/text.hpp"
#include "ui/boton.hpp"
#include "ui/paneles.hpp"

namespace solo {
namespace {

constexpr double kCaidaDeCortina = 60;
constexpr Size kPliego{285, 350};
constexpr Size kCajaDeTexto{220, 300};
constexpr Size kCajaDeNota{200, 30};

}  // namespace

std::string enmascara(std::string_view definicion, std::string_view respuesta) {
    // An empty answer has nothing to hide, and the definition goes back unchanged.
    if (respuesta.empty()) return std::string(definicion);
    return common::replaceAll(definicion, respuesta, std::string(respuesta.size(), '*'));
}

double bajadaDeTexto(std::string_view texto) {
    constexpr std::array<std::size_t, 6> kLargos{60, 120, 200, 250, 300, 350};
    // Ten units for each limit above the length in bytes: 100 bytes lie below five of them and
    // give 50, fewer than 60 give 60, and 350 or more give 0.
    return 10.0 * static_cast<double>(kLargos.end() - std::ranges::upper_bound(kLargos, texto.size()));
}

Group abreCortina(App& app, const Group& padre, double oscuridad) {
    const Group cortina = padre.group();
    ui::velo(app, cortina, oscuridad);
    // Not quite clear, so that it takes the touches from its first frame.
    cortina.setAlpha(0.01);
    app.manager.to(cortina, {.y = kCaidaDeCortina, .alpha = 1, .time = 500ms});
    return cortina;
}

void cierraCortina(App& app, const Group& cortina) {
    // Closing may come while the layer is still sliding in; the opening's transitions would then
    // pull against these.
    app.manager.cancelTransitions(cortina);
    app.manager.to(cortina, {.y = 0, .alpha = 0, .time = 500ms, .remove = true});
}

Group abreDefinicion(App& app, const Group& padre, const std::string& texto) {
    const Group cortina = abreCortina(app, padre, 0.5);
    app.MASTER.suena(Sonido::Papel);
    // Places are inside the layer, which comes to rest kCaidaDeCortina lower.
    const Vec centro{app.centro.x, 0.35 * app.H};
    const Vec cierre = centro + Vec{0, kPliego.h / 2 - 5};
    const Vec nota = cierre - Vec{0, 30};
    cortina.image({.file = "pliego.png", .size = kPliego, .at = centro});

    // The box stops at the note, so that a long text shrinks instead of running over it.
    const double cima = centro.y - kCajaDeTexto.h / 2 + bajadaDeTexto(texto);
    // The height left is 271 less the text's drop, so a text of 100 bytes gets 221.
    cortina.text({.text = texto,
                  .size = 16,
                  .at = {centro.x, cima},
                  .anchor = kTop,
                  .color = kRojoOscuro,
                  .box = {kCajaDeTexto.w, nota.y - kCajaDeNota.h / 2 - 4 - cima}});
    cortina.text({.text = "Puedes volver a leer la pista cuantas veces quieras sin ningún costo",
                  .font = fuente,
                  .size = 8,
                  .at = nota,
                  .color = {0.1, 0.1, 0.3},
                  .box = kCajaDeNota,
                  .embossed = true});
    ui::boton(app, cortina,
              {.imagen = "btnamarillo.png",
               .size = {170, 39},
               .at = cierre,
               .etiqueta = {.texto = "Cerrar", .size = 16, .font = fuente2, .color = kBlack, .at = {-2, -2}}},
              [&app, cortina] { cierraCortina(app, cortina); });
    return cortina;
}

}  // namespace solo
