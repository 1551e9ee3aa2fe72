// The card that both earlier generations show before a match: the two players, with their wins and losses.
#pragma once

#include "online/datos.hpp"

namespace legacy {

using namespace shell::vocabulario;

struct AspectoDeCarta {
    const char* titulo;
    Estampa emblema;  // between the two photos
    bool abrePerfil = true;
};

struct Carta {
    struct Cuentas {
        Text victorias;
        Text derrotas;
    };

    Cuentas mias;
    Cuentas suyas;
    Image emblema;
};

Carta ponCarta(App& app, const Group& grupo, const online::partidaDAT& data, const AspectoDeCarta& aspecto);

}  // namespace legacy
