// The top row of a match: each player's photo and count on a banner, and whose turn it is.
#pragma once

#include <string>

#include "online/datos.hpp"

namespace online {

// The centre of a player's photo in that row; the turn clock stands on it.
Vec sitioDeFoto(const App& app, Lado lado);

// A grey layer that comes and goes, to cover the change from the card to the arena. It takes no touches.
void ponFundido(App& app, const Group& grupo);

struct AspectoDeMarcador {
    std::string yo;  // user ids
    std::string oponente;
    bool abrePerfil = true;
    bool descarga = true;  // whether to fetch a photo that is not in the cache
    double golpe = 1.5;    // the scale that a new turn's text shrinks from
};

// It only draws, and starts with every text empty.
class Marcador {
public:
    Marcador(App& app, const Group& grupo, const AspectoDeMarcador& aspecto);

    void ponCuenta(Lado quien, const std::string& texto) const;
    void ponCuenta(Lado quien, int encontradas, int total) const;

    // At once: "JUEGA" or "ESPERA", or any other text.
    void ponTurno(Lado juega) const;
    void ponTurno(const std::string& texto) const { turno_.setText(texto); }
    // The player's banner slides out, and comes back with the new turn.
    void cambiaTurno(Lado juega) const;

    // Leaves only the photos, for good.
    void oculta() const { bandas_.setVisible(false); }
    const Group& foto(Lado lado) const { return lado == Lado::Yo ? fotoPropia_ : fotoOponente_; }

private:
    void ponBandas();

    App& app_;
    double golpe_;
    Group bandas_;
    Group bandaPropia_;
    Text turno_;
    Text cuentaPropia_;
    Text sombraDeCuenta_;
    Text cuentaOponente_;
    Group fotoPropia_;
    Group fotoOponente_;
};

}  // namespace online
