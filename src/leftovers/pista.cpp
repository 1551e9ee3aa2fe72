/*
 * Sells a hint on the round's definition from a button in the top right corner. A tap goes first
 * to the payment object; only when that charges is the count redrawn and the popup opened, so a
 * refused payment changes nothing here. The count is read from the app's record at each redraw.
 */
#include "leftovers/pista.hpp"

#include "solo/definicion.hpp"
#include "solo/pistas.hpp"
#include "ui/boton.hpp"

namespace leftovers::pista {
namespace {

using namespace shell::vocabulario;

// The popup slides down, so its panel starts above the screen.
constexpr double kCima = -60;
// The panel spans -60 to 170, and its contents are placed from kCima.
constexpr double kAlto = 230;

void abre(App& app, const Group& pantalla, const std::string& texto) {
    const Group cortina = solo::abreCortina(app, pantalla, 0.75);
    cortina.rect({.size = {app.W, kAlto}, .at = {0, kCima}, .anchor = kTopLeft});
    cortina.image({.file = "botones/linea.png", .size = {app.W, 8.5}, .at = {app.centro.x, kCima + kAlto}});
    // With a drop of 0 the box is 230 - 40 - 10 = 180 high, which leaves 10 units free below the
    // text.
    const double cima = 40 + solo::bajadaDeTexto(texto);
    cortina.text({.text = texto,
                  .font = fuenteGotica,
                  .size = 14,
                  .at = {app.centro.x, kCima + cima},
                  .anchor = kTop,
                  .box = {300, kAlto - cima - 10}});
    ui::boton(app, cortina, {.imagen = "btncerrar.png", .at = {app.W - 22, kCima + 22}, .tacto = ui::kInerte},
              [&app, cortina] { solo::cierraCortina(app, cortina); });
}

}  // namespace

void nuevo(App& app, const Group& pantalla, const std::string& texto) {
    const Vec at{app.W - 32, 32};
    const Group portador = pantalla.group(at + Vec{0, 38});
    portador.image({.file = "portapistas.png"});
    const Text cuenta = portador.text({.font = fuente2, .size = 13, .maxWidth = 36});
    const auto cuentaPistas = [&app, portador, cuenta] {
        cuenta.setText(std::to_string(app.Game.pistas));
        portador.setVisible(app.Game.pistas > 0);
    };
    cuentaPistas();

    // Made here and not in the callback, so that one payment object serves every tap.
    const Owned<solo::PagoDePista> pago = pantalla.own<solo::PagoDePista>();
    ui::boton(app, pantalla, {.imagen = "pista0.png", .pulsado = "pista.png", .at = at, .tacto = ui::kInerte},
              [&app, pantalla, texto, pago, cuentaPistas] {
                  if (!pago.get()->cobra(app.Game)) return;
                  cuentaPistas();
                  abre(app, pantalla, texto);
              });
}

}  // namespace leftovers::pista
