// The main menu: the painted scenery, which stays for the whole run, and the front with its buttons.
#pragma once

#include <vector>

#include "ui/lienzo.hpp"

namespace shell {

using namespace ui::tipos;

struct App;

// Which part of the scenery becomes the backdrop.
enum class Patra {
    Vuelve,  // the menu itself
    Arriba,
    ArribaTienda,
    ArribaCategorias,
    EscondePrincipal,
    Blur,  // the rush from the dungeon's gate down to the arena
    Esconde,
    Abajo = Esconde,
};

class Menu {
public:
    explicit Menu(App& app) : app_(app) {}

    // Builds a fresh front, and starts the menu's music.
    void aparece();
    void patra(Patra modo);

private:
    void ponEscenario();
    void ponLogo(const Group& frente);
    Group ponPiedras(const Group& frente);
    void APARECENMIRONES(const Group& frente, const Group& piedras);
    void buscaReward(const Group& frente, Vec at);
    void ponModos(const Group& frente);
    void emborrona(bool borroso);

    void abreCategorias();
    void abreTienda();
    void abreMultijugador();
    Callback vuelta();

    App& app_;
    std::vector<Image> lejanos_;  // what blurs when the scenery rushes by
};

}  // namespace shell
