/*
 * Puts the two hint controls on a board and charges them to the counts in Game. The scroll settles
 * its payment inside its own press handler and then calls `alAbrir`. The quill only reports the
 * press through `alPulsar`: its owner must ask `quedan` first and then call `gasta`, which returns
 * a key for the owner to play. A hint that cannot be paid for opens a message box, which is
 * removed along with the hint.
 */
#include "solo/pistas.hpp"

#include "ui/boton.hpp"

namespace solo {
namespace {

constexpr const char* kDondeCargar =
    "puedes cargar más en la tienda cuando gustes o desde el menú de opciones para que ganes tu partida.";

// Position and scale are set on the group, so whatever is later put on the holder moves and
// shrinks with it.
Group ponPortador(const Group& padre, const AspectoDePista& aspecto) {
    const Group grupo = padre.group(aspecto.at);
    grupo.setScale(aspecto.escala);
    grupo.image({.file = "botones/portador1.png", .size = {58.5, 29}});
    return grupo;
}

Text ponCuenta(const Group& grupo, int cuenta, Vec at, Color color) {
    return grupo.text({.text = std::to_string(cuenta),
                       .font = fuente2,
                       .size = 13,
                       .at = at,
                       .color = color,
                       .maxWidth = 19,
                       .embossed = true});
}

// A box about a board's hint has nothing to say once the board is gone, and would hide what follows it.
void cierraConLaPista(const Node& pista, const Group& caja) {
    pista.onRemoved([caja] { caja.remove(); });
}

void avisaSinPistas(App& app, const Node& pergamino) {
    cierraConLaPista(
        pergamino,
        app.MASTER.mensaje(
            {.titulo = "Sin Pistas",
             .cuerpo = std::string("Agotaste tus Pistas de defición de la palabra, ") + kDondeCargar,
             .etiqueta1 = "Más Tarde",
             .imagen = Estampa("rollopista.png", {44.55, 56.25})}));
}

}  // namespace

// Charges once per object. With one hint left, the first call takes the count to 0 and gives true,
// and later calls still give true without charging. With none left and nothing paid, it gives
// false and changes nothing.
bool PagoDePista::cobra(Registro& Game) {
    if (!diopista_ && Game.pistas > 0) {
        --Game.pistas;
        diopista_ = true;
    }
    return diopista_;
}

Group ponPergamino(App& app, const Group& padre, AspectoDePista aspecto, Callback alAbrir) {
    const Group grupo = ponPortador(padre, aspecto);
    const Group rollo = grupo.group({-6, -2});
    rollo.image({.file = "rollopista.png", .size = {21.78, 27.5}});
    const Text cuenta = ponCuenta(rollo, app.Game.pistas, {19, 1}, aspecto.color);

    // The group owns the payment, so it lasts as long as this scroll does; a scroll built for
    // another board has to be paid for again.
    const Owned<PagoDePista> pago = grupo.own<PagoDePista>();
    const auto abre = [&app, grupo, pago, cuenta, alAbrir = std::move(alAbrir)] {
        if (!pago.get()->cobra(app.Game)) return avisaSinPistas(app, grupo);
        // Reopening a scroll already paid for passes here too, and simply writes the same number
        // again.
        cuenta.setText(std::to_string(app.Game.pistas));
        alAbrir();
    };
    ui::pulsable(app, grupo, abre, {.saltarin = rollo});
    return grupo;
}

Pluma::Pluma(App& app, const Group& padre, AspectoDePista aspecto, Callback alPulsar)
    : app_(app), grupo_(ponPortador(padre, aspecto)) {
    grupo_.image({.file = "plumaletra.png", .size = {22.5, 21.5}, .at = {-10, 0}, .rotation = -30});
    cuenta_ = ponCuenta(grupo_, app.Game.pistasletra, {13, -1}, aspecto.color);

    // The blink holds a copy of the group handle rather than `this`, and runs on `plain`, apart
    // from the timers on `manager`.
    const auto parpadea = [&app, grupo = grupo_] {
        grupo.setAlpha(0.5);
        app.plain.to(grupo, {.alpha = 1, .time = 300ms});
    };
    ui::pulsable(app, grupo_, std::move(alPulsar), {.salta = false, .alTocar = parpadea});
}

bool Pluma::quedan() const {
    if (app_.Game.pistasletra > 0) return true;
    cierraConLaPista(
        grupo_,
        app_.MASTER.mensaje({.titulo = "Sin Letras",
                             .cuerpo = std::string("Agotaste tus reveladores de letras, ") + kDondeCargar,
                             .etiqueta1 = "Más Tarde",
                             .imagen = estampa()}));
    return false;
}

// Lowers the count without checking it, so `quedan` must have given true just before. The tile is
// not opened here: the caller has to play the returned key, which also opens any other tiles with
// that letter.
std::optional<char32_t> Pluma::gasta(const Adivinanza& adivinanza) const {
    app_.MASTER.suena(Sonido::OjoRevelador);
    const std::vector<int> ocultas = adivinanza.ocultas();
    // This test must come before the count is lowered and before a tile is drawn, as there is
    // nothing to pick from an empty list.
    if (ocultas.empty()) {
        app_.log("SIN LETRAS QUE REVELAR");
        return std::nullopt;
    }
    cuenta_.setText(std::to_string(--app_.Game.pistasletra));
    return adivinanza.teclaDeFicha(app_.random.pick(ocultas));
}

}  // namespace solo
