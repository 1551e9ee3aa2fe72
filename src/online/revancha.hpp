// The rematch: when both players have asked for it, the one who asked first deals.
#pragma once

#include "online/sesion.hpp"

namespace online {

class Revancha {
public:
    Revancha(App& app, const Sesion& sesion, Ocurre ocurre)
        : app_(app), sesion_(sesion), ocurre_(std::move(ocurre)) {}

    // The result screen's LOBBY.
    void NoSolicitoRevancha() const;

    // Deals the next match of the two, in the same room and with the turn swapped.
    void tiraRevancha() const;
    // The empty screen of a player who has answered has no button, and the deal may never come although the
    // opponent is still there.
    void aguardaReparto(int vez) const;

private:
    App& app_;
    const Sesion& sesion_;
    const Ocurre ocurre_;
};

}  // namespace online
