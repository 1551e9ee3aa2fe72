// The twenty seconds of a turn, as a dial over the photo of the player whose turn it is.
#pragma once

#include <vector>

#include "online/datos.hpp"

namespace online {

struct SitiosDelReloj {
    Vec propio;
    Vec oponente;
};

// Its timer calls back into it, so it belongs to the screen that owns `padre`.
class RelojDeTurno {
public:
    // Runs from now on, on the opponent's side. When time is up it changes side and calls `alAgotarse`.
    RelojDeTurno(App& app, const Group& padre, SitiosDelReloj sitios, Callback alAgotarse);
    RelojDeTurno(const RelojDeTurno&) = delete;

    // Back to zero, on that player's side.
    void reinicia(Lado lado);
    void para() const { segundero_.cancel(); }

private:
    void avanza();

    App& app_;
    SitiosDelReloj sitios_;
    Callback alAgotarse_;
    Group esfera_;
    std::vector<Image> segmentos_;
    Timer segundero_;
    Lado lado_ = Lado::Oponente;
    int segundos_ = 0;
};

}  // namespace online
