/*
 * Puts the dungeon, the chain, a hint and the knights into one group, and leaves it in one of two
 * ways. Pulling the chain slides the group away and brings the main menu back; choosing a knight
 * with words left opens the gate, calls the caller and removes the group. The flag saliendo_ is
 * shared by both ways, so that the first to start shuts out the other. Either way cancels the
 * manager before it schedules its own moves there.
 */
#include "solo/menucategorias.hpp"

#include <cmath>

#include "solo/caballeros.hpp"
#include "solo/mazmorra.hpp"
#include "solo/paquetes.hpp"
#include "ui/boton.hpp"

namespace solo::menucategorias {
namespace {

// The y of the chain's lower end.
constexpr double kCadenaEnReposo = 50;
constexpr double kCadenaEstirada = 170;
// Measured in either direction from where the touch began.
constexpr double kTironMinimo = 20;
// The stored count goes 1, 2, 3 over the first three visits; from the fourth on, ayuda_ stays
// empty.
constexpr int kVecesConAyuda = 3;

class MenuCategorias {
public:
    MenuCategorias(App& app, const Group& grupo, std::function<void(int)> alEntrar);

private:
    void ponCadena();
    void ponAyuda();
    void tira(const Touch& toque);
    void cierra();
    void elige(int categoria);

    App& app_;
    const Group grupo_;
    const std::function<void(int)> alEntrar_;
    // Built before the constructor's body runs, so the dungeon lies behind the chain and the
    // knights. It must stay declared after app_ and grupo_, which it is built from.
    Mazmorra mazmorra_{app_, grupo_};
    Image cadena_;
    Group ayuda_;
    Node caballeros_;

    // Holding a value also means that a drag is under way: moves and releases without one are
    // ignored.
    std::optional<double> agarrada_;  // where the chain was when the finger took it
    bool saliendo_ = false;           // a pull has counted, or the gate is opening
};

MenuCategorias::MenuCategorias(App& app, const Group& grupo, std::function<void(int)> alEntrar)
    : app_(app), grupo_(grupo), alEntrar_(std::move(alEntrar)) {
    ponCadena();
    ponAyuda();
    caballeros_ = ponCaballeros(app_, grupo_, [this](int categoria) { elige(categoria); });
    // Last, so that the low fog covers the knights' feet too.
    mazmorra_.ponNieblaBaja();
}

void MenuCategorias::ponCadena() {
    cadena_ = grupo_.image({.file = "cadena.png", .at = {app_.W - 28, 0}, .anchor = kBottom, .alpha = 0});
    app_.manager.to(cadena_, {.y = kCadenaEnReposo, .alpha = 1, .time = 500ms, .delay = 1000ms});
    cadena_.onTouch([this](const Touch& toque) {
        tira(toque);
        return true;
    });
}

void MenuCategorias::ponAyuda() {
    const int veces = app_.Game.tireparasubir.value_or(0);
    if (veces >= kVecesConAyuda) return;
    app_.Game.tireparasubir = veces + 1;

    ayuda_ = grupo_.group({cadena_.x(), kCadenaEnReposo + 18});
    const Image mano = ayuda_.image({.file = "rendirme.png", .size = {35, 28}, .alpha = 0, .rotation = 90});
    // The wall behind it is as dark as the letters, so they stand on a slip of parchment.
    const Group cartel = ayuda_.group({-12, 28});
    cartel.image({.file = "botones/botonlargo.png", .size = {76, 18}});
    cartel.text(
        {.text = "¡Tire para subir!", .font = fuente, .size = 8, .color = {0.3, 0.3, 0.5}, .embossed = true});
    cartel.setAlpha(0);

    Timeline& manager = app_.manager;
    // Both appear from 2000 ms, sink together from 2500 ms to mimic the pull, and the hand goes
    // back up at 3500 ms. The group fades from 5000 ms and is gone at 6000 ms.
    manager.to(mano, {.alpha = 1, .time = 500ms, .delay = 2000ms});
    manager.to(cartel, {.alpha = 1, .time = 1000ms, .delay = 2000ms});
    manager.to(mano, {.y = 15, .time = 500ms, .delay = 2500ms});
    manager.to(cartel, {.y = cartel.y() + 20, .time = 500ms, .delay = 2500ms});
    manager.to(mano, {.y = 0, .time = 500ms, .delay = 3500ms});
    manager.to(ayuda_, {.alpha = 0, .time = 1000ms, .delay = 5000ms, .remove = true});
}

void MenuCategorias::tira(const Touch& toque) {
    if (toque.phase == TouchPhase::Began) {
        // Once a pull has counted, a new touch must not reach the cancelling below: it would drop
        // the return move, whose end calls cierra.
        if (saliendo_) return;
        // Stops the entrance or the return, which would fight the finger. The entrance may be cut
        // half faded, hence the full alpha next, and the y is read afterwards, where the chain
        // really stopped.
        app_.manager.cancelTransitions(cadena_);
        cadena_.setAlpha(1);
        cadena_.takeFocus();
        ui::pop(app_, cadena_, 1.05);
        agarrada_ = cadena_.y();
    } else if (agarrada_ && toque.phase == TouchPhase::Moved) {
        const double recorrido = toque.at.y - toque.start.y;
        // Taken at 50, a drag of 25 puts the end at 75 and counts; a drag of 200 stops at 170.
        // Once counted, moving the finger back does not undo it.
        cadena_.setY(std::min(*agarrada_ + recorrido, kCadenaEstirada));
        if (std::abs(recorrido) > kTironMinimo) saliendo_ = true;
    } else if (agarrada_) {
        agarrada_.reset();
        cadena_.releaseFocus();
        app_.manager.to(cadena_, {.y = kCadenaEnReposo, .time = 250ms, .delay = 100ms, .then = [this] {
                                      if (saliendo_) cierra();
                                  }});
    }
}

void MenuCategorias::cierra() {
    cadena_.setVisible(false);
    app_.MASTER.suena(Sonido::Madera);
    app_.manager.cancelAll();
    // Plain, so that nothing chosen on the menu that comes back can leave the dungeon half way out.
    app_.plain.to(grupo_, {.y = app_.H + 300, .time = 500ms, .remove = true});
    app_.MASTER.patra();
    // Set after cancelAll, which would have dropped it. It holds the app and not this object, and
    // the menu appears 100 ms before the group is gone.
    app_.manager.after(400ms, [&app = app_] { app.MASTER.APARECEMENU(); });
}

void MenuCategorias::elige(int categoria) {
    // The flag is tested first, so a screen already leaving shows no box. A finished category
    // leaves the screen as it was, ready for another choice.
    if (saliendo_ || !quedanPalabras(app_, categoria)) return;
    saliendo_ = true;
    app_.manager.cancelAll();
    grupo_.setY(0);  // it may still have been sliding in
    cadena_.setVisible(false);
    ayuda_.remove();
    app_.manager.to(caballeros_, {.y = 2 * app_.H, .time = 500ms});
    mazmorra_.abre([this, categoria] {
        // The caller's function has to run before the removal, because the group owns this object
        // and the function with it.
        alEntrar_(categoria);
        grupo_.remove();
    });
}

}  // namespace

void nuevo(App& app, const Group& grupo, std::function<void(int)> alEntrar) {
    grupo.own<MenuCategorias>(app, grupo, std::move(alEntrar));
}

}  // namespace solo::menucategorias
