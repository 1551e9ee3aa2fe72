// A pair of execution devices, each a frame with a blade over a player's face.
#pragma once

#include "online/datos.hpp"

namespace online {

// One player's device on the screen.
struct PiezasDispositivo {
    Image navaja;  // anchored at its top edge
    Image madera;
    Image arena1;
    Image cara;
    Image gestos;
};

// The numbers of a device and of a face.
struct Atuendo {
    int patibulera = 1;
    int cara = 0;
};

struct Dispositivos {
    PiezasDispositivo izquierda;
    PiezasDispositivo derecha;
};

// A number that names no picture takes the default.
Dispositivos ponDispositivos(const App& app, const Group& grupo, Atuendo izquierda, Atuendo derecha);

// Lowers the blade by the share of the tiles that have been found.
void bajaNavaja(App& app, const Image& navaja, int encontradas, int total);
// Draws it slowly up to the top, for the last stroke.
void alzaNavaja(App& app, const Image& navaja);

bool pantallaBaja(const App& app);
// On a low screen the devices, and whatever is drawn over them, are smaller and start at height `y`.
void encogeEnPantallaBaja(const App& app, const Group& grupo, double y);

}  // namespace online
