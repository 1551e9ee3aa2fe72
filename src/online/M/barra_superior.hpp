// The bar along the top of the lobby and of the result screen: photo, level, XP, coins, wins and hints.
#pragma once

#include "online/datos.hpp"

namespace online {

struct AspectoDeBarra {
    bool conMases = false;  // the plus signs beside the coins and the hints
    bool fotoSuena = true;
};

// Drawn from `Game`, with no XP slot filled yet. It fades in by itself.
class BarraSuperior {
public:
    BarraSuperior(App& app, const Group& grupo, AspectoDeBarra aspecto);

    void ponCoronas(std::int64_t coronas);
    void ponGanados(std::int64_t ganados);
    // On the screen.
    Vec sitioDeCoronas() const;

    // The lobby's: lowers a level that the XP does not reach, then redraws the level and the slots.
    void muestraXp();
    // Redraws the slots.
    void avanzaXp();
    // Adds XP a second from now, uploads the record and celebrates each level reached.
    void avanzaXp(std::int64_t ganancia);

private:
    void ponPlaca(AspectoDeBarra aspecto);
    void ponPortadores(AspectoDeBarra aspecto);
    void ponNivel(Color color);
    Image ponRanura(int numero);
    void sumaXp(std::int64_t ganancia);
    void celebraNivel();

    App& app_;
    Group grupo_;
    Group coronas_;
    Group ganados_;
    Group ranuras_;
    Image insignia_;
    Group nivel_;
};

// Fills `grupo`, an empty group that the bar then places and keeps to itself.
Owned<BarraSuperior> barraSuperior(App& app, const Group& grupo, AspectoDeBarra aspecto = {});

}  // namespace online
