/*
 * Draws the bar with the player's crowns, portrait, level, experience slots and three holders, and
 * animates what he gains. Counters are groups whose digits `escribe` replaces and refits on each
 * change. Experience takes one of two paths: `muestraXp` shows the stored state at once, while
 * `avanzaXp` with a gain waits, adds it in `sumaXp`, and repeats with zero for as long as another
 * level is reached. The timers are tied to the bar's group.
 */
#include "online/M/barra_superior.hpp"

#include <algorithm>

#include "online/M/retrato.hpp"
#include "shell/niveles.hpp"
#include "ui/destellos.hpp"
#include "ui/numeros.hpp"

namespace online {
namespace {

constexpr int kRanuras = 22;
constexpr Color kVerdeDeNivel{0.2, 0.8, 0.2};
constexpr Color kVerdeDeNivelNuevo{0.1, 0.8, 0.2};

// The room that a number has: it shrinks when it is longer.
struct Casilla {
    double ancho;
    // The largest scale allowed; `escribe` goes below it only when the digits would not fit in
    // `ancho`.
    double escala = 0.75;
};
constexpr Casilla kDeCoronas{.ancho = 44};
constexpr Casilla kDePortador{.ancho = 30};
constexpr Casilla kDeNivel{.ancho = 13, .escala = 0.6};

constexpr ui::Destellos kDestellosDeNivel{
    .lado = {5, 10}, .x = {{{-40, -10}, {10, 40}}}, .y = {{{-40, -10}, {10, 40}}}, .tinte = {0.3, 0, 0.8}};

// Centres the digits on the counter's origin.
void escribe(const Group& contador, const std::string& cifras, Casilla casilla,
             Color color = ui::kColorDeCifras) {
    contador.clear();
    const Group numero = ui::creanumeros(cifras, 1, contador.group(), color);
    // Moved by its measured centre, so numbers of any length stay centred and later scaling
    // spreads evenly to both sides.
    numero.setPosition(numero.bounds().centre() * -1);
    // In a room of 44 with a limit of 0.75, digits 40 wide keep 0.75, while digits 88 wide shrink
    // to 0.5.
    contador.setScale(std::min(casilla.escala, casilla.ancho / numero.width()));
}

// Returns the holder's counter.
Group ponPortador(const Group& barra, int puesto, platform::ImageDesc icono, std::int64_t cuenta,
                  bool conMas) {
    // Holders 0, 1 and 2 are centred at x = 150, 210 and 270.
    const Vec centro{150 + 60 * puesto, 50};
    barra.image({.file = "botones/portador1.png", .size = {58.5, 29}, .at = centro});
    icono.at = centro - Vec{18, 0};
    barra.image(icono);
    if (conMas) barra.image({.file = "botones/03.png", .size = {10.8, 11.28}, .at = centro + Vec{-12, 10}});
    const Group contador = barra.group(centro + Vec{8, 0});
    escribe(contador, std::to_string(cuenta), kDePortador);
    return contador;
}

}  // namespace

BarraSuperior::BarraSuperior(App& app, const Group& grupo, AspectoDeBarra aspecto)
    : app_(app), grupo_(grupo) {
    // Moves down by 40% of the screen's top inset: an inset of 50 gives y = -5.
    grupo_.setPosition({app.margen.x, -25 + 0.4 * app.display.safeTop()});
    grupo_.setAlpha(0);
    app.manager.to(grupo_, {.alpha = 1, .time = 400ms, .delay = 500ms});
    ponPortadores(aspecto);
    ponPlaca(aspecto);
}

void BarraSuperior::ponPlaca(AspectoDeBarra aspecto) {
    grupo_.image({.file = "top/01.png", .size = {100.8, 37.45}, .at = {51, 50}});
    coronas_ = grupo_.group({72.5, 45});
    ponCoronas(app_.Game.coronas);
    if (aspecto.conMases) grupo_.image({.file = "botones/03.png", .size = {11.7, 12.35}, .at = {100, 45}});
    ponRetrato(app_, grupo_,
               {.usuario = app_.Game.idusuario.value_or(""),
                .at = {18.6, 50},
                .foto = 28,
                .suena = aspecto.fotoSuena});
    // A group of its own lets `clear` remove the slots without touching the rest of the bar, and
    // lets `sumaXp` count them as its children.
    ranuras_ = grupo_.group();
    insignia_ = grupo_.image({.file = "top/02.png", .size = {13.65, 14}, .at = {29, 62}});
    nivel_ = grupo_.group(insignia_.position());
    ponNivel(kVerdeDeNivel);
    grupo_.image({.file = "botones/28.png", .size = {16.2, 17.1}, .at = {42, 45}});
}

void BarraSuperior::ponPortadores(AspectoDeBarra aspecto) {
    const Registro& Game = app_.Game;
    // Only this counter is kept, because `ponGanados` rewrites it later; the other two are drawn
    // once.
    ganados_ = ponPortador(grupo_, 0, {.file = "botones/05.png", .size = {22.5, 23.5}}, Game.ganados, false);
    ponPortador(grupo_, 1, {.file = "plumaletra.png", .size = {22.5, 21.5}, .rotation = -30},
                Game.pistasletra, aspecto.conMases);
    ponPortador(grupo_, 2, {.file = "rollopista.png", .size = {19.8, 25}, .rotation = -4}, Game.pistas,
                aspecto.conMases);
}

void BarraSuperior::ponCoronas(std::int64_t coronas) {
    escribe(coronas_, ui::formato(coronas), kDeCoronas);
}

void BarraSuperior::ponGanados(std::int64_t ganados) {
    escribe(ganados_, ui::formato(ganados), kDePortador);
}

Vec BarraSuperior::sitioDeCoronas() const {
    return coronas_.toScreen({});
}

void BarraSuperior::ponNivel(Color color) {
    escribe(nivel_, std::to_string(app_.Game.nivel), kDeNivel, color);
}

Image BarraSuperior::ponRanura(int numero) {
    // Slot 1 sits at x = 36.8 and slot 22 at 95.6, so numbers start from 1.
    return ranuras_.image({.file = "slotllenado.png", .size = {2.97, 6.6}, .at = {34 + 2.8 * numero, 60.5}});
}

void BarraSuperior::muestraXp() {
    // Only ever lowers the level: a stored 6 with experience for 4 becomes 4, but a stored 3 stays
    // 3. Raising it is left to `sumaXp`, which celebrates each step.
    app_.Game.nivel = std::min(app_.Game.nivel, shell::nivelPorXp(app_.Game.xp));
    ponNivel(kVerdeDeNivel);
    avanzaXp();
}

void BarraSuperior::avanzaXp() {
    ranuras_.clear();
    const int llenas = shell::leeXp(app_.Game.xp, app_.Game.nivel).ranuras(kRanuras);
    for (int i = 1; i <= llenas; ++i) ponRanura(i);
}

void BarraSuperior::avanzaXp(std::int64_t ganancia) {
    app_.manager.after(1000ms, grupo_, [this, ganancia] { sumaXp(ganancia); });
}

void BarraSuperior::sumaXp(std::int64_t ganancia) {
    // Added before the server update and the reading below, so both work from the new amount. On
    // the repeat passes the gain is 0, so nothing is counted twice.
    app_.Game.xp += ganancia;
    app_.servermanager.update(app_.servermanager.parametrosLogin());

    const shell::LecturaDeXp lectura = shell::leeXp(app_.Game.xp, app_.Game.nivel);
    const int dibujadas = static_cast<int>(ranuras_.children().size());
    for (int i = 1; i <= lectura.ranuras(kRanuras); ++i) {
        const Image ranura = ponRanura(i);
        ranura.setAlpha(0);
        // Slots light up 5 ms apart, after an offset for those already there: with 4 drawn, slot 1
        // starts after 25 ms.
        app_.manager.to(ranura, {.alpha = 1, .time = 200ms, .delay = 5ms * (dibujadas + i)});
    }
    if (!lectura.alcanzaElSiguiente()) return;

    // One level per pass. A gain worth two levels celebrates the first, clears the slots after 1.5
    // s, and goes through `avanzaXp(0)`, whose own 1 s wait precedes the second. That pass also
    // updates the server again, now with the level raised.
    ++app_.Game.nivel;
    celebraNivel();
    app_.manager.after(1500ms, grupo_, [this] {
        ranuras_.clear();
        avanzaXp(0);
    });
}

void BarraSuperior::celebraNivel() {
    // Runs when the pulse ends, about 1 s in, so the old number stays up until then although the
    // level has already risen. It finishes before `sumaXp` clears the slots at 1.5 s.
    const auto estrena = [this] {
        ponNivel(kVerdeDeNivelNuevo);
        insignia_.setScale(1);
        app_.manager.repeat(20, 10ms, nivel_, [this](int) {
            ui::destellos(app_, insignia_, grupo_, kDestellosDeNivel);
            // The sparkles are added to the same bar group, so the number is raised again after
            // each burst to stay readable.
            nivel_.toFront();
        });
    };
    // The number's own scale fits it to the badge, so the pulse is measured from there.
    const double escala = nivel_.scale().x;
    app_.manager.to(insignia_, {.scale = 1.15, .time = 200ms, .delay = 500ms});
    app_.manager.to(nivel_, {.scale = 1.02 * escala, .time = 200ms, .delay = 500ms});
    // Returns to the measured scale, not to 1, which would make the number outgrow its badge.
    // `estrena` then refits it, as going from 9 to 10 needs more room.
    app_.manager.to(nivel_, {.scale = escala, .time = 300ms, .delay = 700ms, .then = estrena});
}

Owned<BarraSuperior> barraSuperior(App& app, const Group& grupo, AspectoDeBarra aspecto) {
    return grupo.own<BarraSuperior>(app, grupo, aspecto);
}

}  // namespace online
