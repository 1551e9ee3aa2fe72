/*
 * Counts seconds on a shared counter that a new touch resets, and plays the next idle prompt once
 * the count passes a random limit.
 */
#include "shell/voz.hpp"

#include "shell/app.hpp"

namespace shell {
namespace {

// Plays the next prompt of the cycle.
void heytu(App& app) {
    std::optional<int>& lavox = app.Game.lavox;
    // An empty lavox starts at 31; 42 goes on to 43, and 43 wraps to 31.
    const bool sigue = lavox && *lavox < static_cast<int>(Sonido::UltimaVoz);
    lavox = sigue ? *lavox + 1 : static_cast<int>(Sonido::PrimeraVoz);
    app.MASTER.suena(static_cast<Sonido>(*lavox));
}

}  // namespace

void iniciaVozDeEspera(App& app) {
    int& conteo = app.MASTER.CONTEOBARBARO;
    conteo = 0;
    app.capas.grupovoz.rect({.size = {app.W, app.H}, .at = app.centro, .alpha = 0.01})
        .onTouch([&conteo](const Touch& toque) {
            if (toque.phase == TouchPhase::Began) conteo = 0;
            return false;
        });
    app.plain.every(1s, [&app, &conteo] {
        // The limit is drawn anew each second, not once per wait.
        if (++conteo <= app.random.between(20, 30)) return;
        conteo = 0;
        heytu(app);
    });
}

}  // namespace shell
