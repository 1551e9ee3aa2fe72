/*
 * Charges for the hint unless it has been given already, then opens the sheet with its text and
 * close button.
 */
#include "legacy/primera/pistas.hpp"

#include <algorithm>

#include "solo/definicion.hpp"
#include "ui/boton.hpp"

namespace legacy::primera::pistas {
namespace {

constexpr Size kCaja{300, 200};

Group abre(App& app, const std::string& texto) {
    const Group cortina = solo::abreCortina(app, app.stage, 0.75);
    const double pie = cortina.rect({.size = {app.W, 0.6 * app.H}, .at = {app.centro.x, 0}}).bounds().bottom;
    cortina.rect({.size = {app.W, 3}, .at = {app.centro.x, pie}, .color = kInk});

    // The box stops at the sheet's foot, so that a long text shrinks instead of running off it.
    const double cima = 60 + solo::bajadaDeTexto(texto) - kCaja.h / 2;
    // If bajadaDeTexto gives 0, cima is 60 - 100 = -40; a pie of 150 then leaves min(200, 150 - 8
    // + 40) = 182 for the height.
    cortina.text({.text = texto,
                  .font = fuenteGotica,
                  .size = 14,
                  .at = {160 * app.ratiox, cima},
                  .anchor = kTop,
                  .color = grey(0.3),
                  .box = {kCaja.w, std::min(kCaja.h, pie - 8 - cima)}});
    ui::boton(app, cortina, {.imagen = "btncerrar.png", .at = {app.W - 13, -48}},
              [&app, cortina] { solo::cierraCortina(app, cortina); });
    return cortina;
}

}  // namespace

Group nuevo(App& app, bool yaDada, const std::function<void(bool cobrada)>& alCobrar,
            const std::string& pista) {
    if (!yaDada) {
        const bool quedan = app.Game.pistas > 0;
        // The callback hears the answer before the count changes. With one hint left it gets true
        // and the count then drops to 0; with none it gets false and the count is left alone.
        if (alCobrar) alCobrar(quedan);
        if (!quedan) return {};
        --app.Game.pistas;
    }
    return abre(app, pista.empty() ? "pistaaaaa" : pista);
}

}  // namespace legacy::primera::pistas
