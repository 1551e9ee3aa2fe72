// A player in front of the match's screens, with no controller behind them.
#pragma once

#include <gmock/gmock.h>

#include "online/datos.hpp"
#include "support/player.hpp"

namespace online {

// The record has the player past the welcome, and the constructor returns with the menu up, the
// credits over and an empty group for the test to fill.
struct Mesa : support::Player {
    explicit Mesa(Size pixels = pilot::kPhone)
        : Player({.record = R"({"bienvenida": true, "checkedYoutube": true})", .pixels = pixels}) {
        waitFor("modosolitario.png");
        wait(7s);  // the credits
        Game.idusuario = "ana";
        app().MASTER.patra(Patra::ArribaTienda);
        app().MASTER.CONTEOBARBARO = -1000;
        grupo = app().stage.group();
        // Cleared last, so that sono and web.count start from zero and count what the test itself
        // causes.
        forgetLog();
        web.forgetRequests();
    }

    int sono(Sonido sonido) const {
        return timesLogged("SONIDO " + std::to_string(static_cast<int>(sonido)));
    }

    // The digit pictures that stand in a part of the screen, as a number reads.
    std::string cifrasEn(Bounds zona) const {
        const std::string carpeta = "top/numeros/";
        std::string cifras;
        for (const platform::VisibleNode& nodo : pilot().scene()) {
            // The character after the folder is the digit or comma shown. Pictures are read in
            // scene order and not sorted by position.
            if (nodo.image.starts_with(carpeta) && zona.contains(nodo.bounds.centre()))
                cifras += nodo.image[carpeta.size()];
        }
        return cifras;
    }

    Registro& Game = app().Game;
    Group grupo;
    // Ana has the first turn, since turno equals her usuario. The clue names the answer in its
    // second sentence, which lets tests check that the preview withholds it and the scroll masks
    // it.
    partidaDAT data{.partida = {.categoriajuego = 5,
                                .palabra = "RATA",
                                .pista = "Roedor de cola larga. La RATA vive donde vive la gente.",
                                .apuesta = 100,
                                .turno = "ana"},
                    .oponente = {.ganados = 1234,
                                 .perdidos = 7,
                                 .nombre = "Beto",
                                 .usuario = "beto",
                                 .patibuleraseleccionada = 3,
                                 .caraseleccionada = 6},
                    .yo = {.nombre = "Ana", .usuario = "ana"}};
};

}  // namespace online
