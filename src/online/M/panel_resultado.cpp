/*
 * Plays the end of a match: the panel fades in with the stake, the result is settled, and the
 * coins are then counted onto the top bar. Settling changes Game and tells the server in one go,
 * while the count is only a picture that starts from the balance held before it. A win sends coins
 * flying up to the bar; a defeat just lowers the figure.
 */
#include "online/M/panel_resultado.hpp"

#include <algorithm>

#include "ui/resplandor.hpp"

namespace online {
namespace {

constexpr double kFilaDeLaCorona = 500;
// At 50 ms a step, the count lasts one second.
constexpr int kPasos = 20;
// Both amounts are before the player's multiplier: with a multiplier of 2, a win gives 2000 and a
// defeat 400.
constexpr std::int64_t kXpPorGanar = 1000;
constexpr std::int64_t kXpPorPerder = 200;

class PanelResultado {
public:
    PanelResultado(App& app, const Group& panel, Owned<BarraSuperior> barra, Resultado resultado,
                   std::int64_t apuesta)
        : app_(app),
          panel_(panel),
          barra_(std::move(barra)),
          victoria_(resultado == Resultado::Victoria),
          apuesta_(apuesta),
          saldoInicial_(app.Game.coronas) {
        panel_.setY(40);
        panel_.setAlpha(0);
        app.manager.to(panel_, {.alpha = 1, .time = 400ms, .delay = 1000ms});
        ponBotin();
        if (!victoria_) esfumaBotin();
        // The panel is fully visible at 1400 ms, so both waits end after that. The result is
        // settled before the count begins, so cutting the animation short does not change the
        // balance.
        app.manager.after(victoria_ ? 1500ms : 2500ms, panel_, [this] {
            liquidaPartida();
            if (victoria_) esfumaBotin();
            app_.manager.repeat(kPasos, 50ms, panel_, [this](int paso) { cuenta(paso); });
        });
    }

private:
    void ponBotin() {
        botin_ = panel_.group({app_.centro.x, kFilaDeLaCorona});
        if (victoria_) {
            botin_.image({.file = "botones/halomagic.png", .size = {105, 104.75}, .alpha = 0.5});
            ui::resplandor(app_, botin_, {.escala = 0.35});
            // Hangs from the panel and not from botin_, so it stays readable while the crown
            // shrinks away. It exists only after a win, and cuenta() returns before using it
            // otherwise.
            importe_ = panel_.text({.text = "+" + std::to_string(apuesta_),
                                    .font = fuente,
                                    .size = 14,
                                    .at = botin_.position() + Vec{0, 30},
                                    .color = kBlack});
        }
        botin_.image({.file = "corona.png", .size = {58.5, 45.5}});
    }

    void esfumaBotin() {
        app_.manager.to(botin_, {.scale = 0.1, .alpha = 0, .time = 1000ms, .delay = 200ms, .remove = true});
    }

    void liquidaPartida() {
        Registro& Game = app_.Game;
        const std::int64_t xp = (victoria_ ? kXpPorGanar : kXpPorPerder) * Game.multiplicadorxp;
        ++(victoria_ ? Game.ganados : Game.perdidos);
        // Game gets its new totals before the server calls, the second of which sends parameters
        // that the server manager builds itself.
        Game.coronas = tras(Game.coronas, apuesta_);
        app_.servermanager.updateLeaderboard(xp);
        if (!victoria_) app_.servermanager.update(app_.servermanager.parametrosLogin());

        // The bar may be gone by now; the result is settled all the same. The coins are not shown
        // here because cuenta() brings them up step by step.
        if (BarraSuperior* barra = barra_.get()) {
            barra->avanzaXp();
            barra->avanzaXp(xp);
            barra->ponGanados(Game.ganados);
        }
    }

    // A balance once so many coins have been won or lost. Nobody ends up in debt.
    std::int64_t tras(std::int64_t saldo, std::int64_t coronas) const {
        // With a balance of 300, losing 500 leaves 0.
        return victoria_ ? saldo + coronas : std::max<std::int64_t>(0, saldo - coronas);
    }

    void cuenta(int paso) {
        BarraSuperior* barra = barra_.get();
        if (!barra) return;
        // Each step counts a twentieth of the stake, rounded to the nearest whole coin. For 500
        // that is 510 / 20 = 25, so step 4 has counted 100 and the text still shows 400.
        const std::int64_t contadas = paso * ((apuesta_ + kPasos / 2) / kPasos);
        barra->ponCoronas(tras(saldoInicial_, contadas));
        if (!victoria_) return;

        const int quedan = kPasos - paso;
        importe_.setText(quedan > 1 ? std::to_string(apuesta_ - contadas) : "");
        const Image moneda = panel_.image(
            {.file = "corona.png", .size = {17.55, 13.65}, .at = {app_.centro.x, kFilaDeLaCorona}});
        const double fuera = subidaDelResultado(app_) - 100;  // above the top edge
        // Later coins fly faster: each starts 50 ms after the one before and takes 45 ms less, so
        // they land only 5 ms apart, almost as one.
        app_.manager.to(
            moneda,
            {.x = barra->sitioDeCoronas().x, .y = fuera, .time = 500ms + 45ms * quedan, .remove = true});
    }

    App& app_;
    Group panel_;
    Owned<BarraSuperior> barra_;
    bool victoria_;
    std::int64_t apuesta_;
    std::int64_t saldoInicial_;
    Group botin_;
    Text importe_;
};

}  // namespace

// Taller screens need less lift: a height of 568 or less gives 200, 700 gives 68, and from 768 on
// it is 0.
double subidaDelResultado(const App& app) {
    constexpr double kSubida = 200;
    constexpr double kAltoHabitual = 568;
    return std::clamp(kSubida - (app.H - kAltoHabitual), 0.0, kSubida);
}

void panelResultado(App& app, const Group& panel, Owned<BarraSuperior> barra, Resultado resultado,
                    std::int64_t apuesta) {
    // The panel keeps the object, so it lives as long as the panel and the handle returned here
    // can be dropped.
    panel.own<PanelResultado>(app, panel, std::move(barra), resultado, apuesta);
}

}  // namespace online
