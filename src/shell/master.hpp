// MASTER: the services that every screen shares, and the few values that they pass each other.
#pragma once

#include "shell/anuncios.hpp"
#include "shell/espera.hpp"
#include "shell/fotos.hpp"
#include "shell/mensaje.hpp"
#include "shell/menu.hpp"
#include "shell/respuestas.hpp"
#include "shell/sonidos.hpp"

namespace shell {

enum class Estatus { Gano, Perdio };

// It is the sound service too: MASTER.suena(Sonido::Madera).
class Master : public Sonidos {
public:
    explicit Master(App& app);

    Group mensaje(const Mensaje& contenido) const;

    void reloj() { espera_.reloj(); }
    void hold();

    void APARECEMENU() { menu_.aparece(); }
    void patra(Patra modo = Patra::Vuelve) { menu_.patra(modo); }

    // Calls one of the two, by whether the web host answers at all.
    void internet(Callback enLinea, Callback sinLinea) const;

    Fotos fotos;
    Anuncios anuncios;

    // The current single-player round.
    int idjuego = 1;
    std::optional<std::string> pista;
    std::int64_t SCORE = 0;
    Estatus estatus = Estatus::Perdio;

    // Seconds that the idle voice has counted; a screen sets it negative to be left in peace for longer.
    int CONTEOBARBARO = 0;
    // Whether the back key offers to leave the game.
    bool menudesplegado = false;
    // Nothing until the status check has been answered.
    std::optional<EstadoDelServicio> APP;

private:
    App& app_;
    Espera espera_;
    Menu menu_;
};

}  // namespace shell
