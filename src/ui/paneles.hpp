// The layers and panels that popups are built on, and the ways they come in.
#pragma once

#include "ui/lienzo.hpp"

namespace ui {

// A layer that swallows every touch. It reaches a whole screen past each edge, so its group may slide.
Image velo(const Lienzo& lienzo, const Group& grupo, double alpha, Color color = kBlack);
// The same, clear at first and darkening half a second later.
Image veloTardio(const Lienzo& lienzo, const Group& grupo, double alpha = 0.5, Millis time = 500ms);

// The double bounce of a parchment that has just appeared; plain transitions.
void entraRebotando(const Lienzo& lienzo, const Node& panel);
// One quick swell to full opacity and back; manager transitions.
void entraLatiendo(const Lienzo& lienzo, const Node& panel, Millis delay = 0ms);

// The tall red panel: a square frame centred at height `y`, and one 100 higher that melts into it.
struct PanelRojo {
    Image abajo;
    Image arriba;
    Bounds borde;
};
PanelRojo panelRojo(const Lienzo& lienzo, const Group& grupo, double y);

// How much of the crowd at the screen's foot there is room to show: 70, 35 or 0 units more.
double alturaDeMirones(const Lienzo& lienzo);
// That crowd, rising into view from `alpha`; it stops `hundidos` units lower where it has risen at all.
Image mirones(const Lienzo& lienzo, const Group& grupo, double alpha, double hundidos = 0);
// Where that crowd's picture starts, once it has risen.
double cimaDeMirones(const Lienzo& lienzo, double hundidos = 0);

// The menu's sky, from the screen's top edge down.
Image cielo(const Lienzo& lienzo, const Group& grupo, double alto);

}  // namespace ui
