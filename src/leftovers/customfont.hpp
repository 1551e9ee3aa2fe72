// Texts drawn with letter pictures instead of a font, and a few ways to animate them.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/sprite.hpp"
#include "ui/lienzo.hpp"

namespace leftovers::customfont {

using namespace ui::tipos;

// The scale of each size preset. Presets count from 1.
inline constexpr std::array<double, 11> tamanos{1, 0.75, 0.5, 0.25, 0.12, 0.05, 0.2, 0.17, 0.6, 0.3, 0.4};
using Tamano = std::optional<int>;

// "rojo", "verde", "titulo"... Without a name the letters keep their own colours.
using NombreDeColor = std::optional<std::string_view>;

// A row of letters that starts at its group's origin.
struct Letrero {
    Group grupo;
    std::vector<platform::Sprite> elementos;
    double W = 0;  // as wide as it shows
};

// The tint of a text's letter, counted from 0. An unknown name is white.
Color tinte(NombreDeColor color, std::size_t letra);

Letrero nuevo(const Group& padre, std::string_view texto, Tamano tamano = {}, NombreDeColor color = {});
// White letters on an arch that spans seventeen of them; any further ones stand on the ground.
Letrero newT(const Group& padre, std::string_view texto, Tamano tamano = {});

void cambiacolor(const Letrero& letrero, Color color);
// Leaves the old one where it is, empty, and makes a new one in the same parent.
Letrero cambiatexto(Letrero& viejo, std::string_view texto, Tamano tamano = {}, NombreDeColor color = {});

// Changes the text in place: the new letters spin like a counter before they settle.
void efectonumero(const ui::Lienzo& lienzo, Letrero& letrero, std::string_view texto, Tamano tamano = {});
// A pulse runs along the letters, and then takes them all at once.
void efectico(const ui::Lienzo& lienzo, const Letrero& letrero, int tamano);
// A hop runs along the letters, higher with each.
void efectico2(const ui::Lienzo& lienzo, const Letrero& letrero);

}  // namespace leftovers::customfont
