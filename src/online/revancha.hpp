// The rematch: when both players have asked for it, the one who asked first deals.
#pragma once

#include "online/fases.hpp"
#include "online/sesion.hpp"

namespace online {

class Revancha {
public:
    Revancha(App& app, Sesion& sesion, Fases& fases) : app_(app), sesion_(sesion), fases_(fases) {}

    // The result screen's two buttons.
    void SolicitoRevancha();
    void NoSolicitoRevancha();

    // The opponent's request, or his answer to this player's.
    void recibe(const Nubecita& nubecita);
    // Whether this is the rematch that the player has agreed to.
    bool admite(const Reparto& reparto) const;
    void olvida() { revancha_ = Paso::Nadie; }

private:
    enum class Paso { Nadie, PidioEl, PediYo, ReparteEl, RepartoYo };

    void tiraRevancha();

    App& app_;
    Sesion& sesion_;
    Fases& fases_;
    Paso revancha_ = Paso::Nadie;
};

}  // namespace online
