/*
 * Turns a text into a row of sprites, one for each transcribed character, and animates them. A new
 * text goes through escribe, which asks a layout function for each letter's place and appends the
 * sprite to the Letrero; dimensiona then scales the group and records its width. Changing a text
 * empties the letter list first, since the layout counts places from the list's size. The effects
 * queue their tweens and callbacks on `lienzo.plain` with sprite handles, and return at once.
 */
#include "leftovers/customfont.hpp"

#include <algorithm>

#include "common/text.hpp"
#include "leftovers/abecedario.hpp"

namespace leftovers::customfont {
namespace {

using abecedario::Hoja;
using platform::Sprite;

struct Tinta {
    std::string_view nombre;
    Color color;
};

constexpr std::array<Tinta, 8> kTintas{{{"rojo", {0.5, 0, 0}},
                                        {"rojoclaro", {1, 0, 0}},
                                        {"azul", {0, 0, 0.5}},
                                        {"amarillo", {1, 0.99, 0}},
                                        {"naranja", {1, 0.7, 0}},
                                        {"negro", grey(0.2)},
                                        {"gris", grey(0.5)},
                                        {"verde", {0, 1, 0}}}};

constexpr std::array<Color, 9> coloresTitulo{{{1, 1, 1},
                                              {1, 1, 0},
                                              {0, 0.8, 1},
                                              {0.8, 0, 1},
                                              {0, 1, 0},
                                              {1, 0.1, 0.1},
                                              {0, 1, 1},
                                              {1, 0.7, 0},
                                              {0.5, 0.1, 1}}};

constexpr std::array<double, 17> alturasArco{0, 0, 10, 15, 30, 45, 60, 75, 75, 75, 60, 45, 30, 15, 10, 0, 0};

constexpr double kSangria = -4;
constexpr double kApretado = 0.95;
constexpr Millis kRodada = 400ms;
constexpr Millis kRelevo = 50ms;  // from one letter of a wave to the next

// Where a letter's left edge goes, by its place from 0 and the width of the letters before it.
using Trazado = Vec (*)(std::size_t letra, double avance);

// The first letter stands at 0 and the rest are pulled together. Three letters 20 wide go to 0,
// then -4 + 19 = 15, then -4 + 38 = 34.
Vec solapado(std::size_t letra, double avance) {
    return {letra == 0 ? 0 : kSangria + kApretado * avance, 0};
}

Vec seguido(std::size_t, double avance) {
    return {kSangria + avance, 0};
}

// The height goes by the letter's place, not its x, and is negated because y grows downwards.
// Place 4 rises 30 and place 8 reaches the top at 75. The size check keeps places from 17 on out
// of the table.
Vec enArco(std::size_t letra, double avance) {
    return {kSangria + avance, letra < alturasArco.size() ? -alturasArco[letra] : 0};
}

void escribe(Letrero& letrero, std::string_view texto, Hoja hoja, Trazado trazado) {
    // Tests the whole text: a lone blank leaves the Letrero without letters, while blanks inside a
    // longer text go through the loop like other characters.
    if (texto == " ") return;
    const auto recortes = abecedario::carga(hoja);
    double avance = 0;
    for (const char32_t caracter : abecedario::transcribe(texto)) {
        // The size of the list is this letter's place, so the list must be empty on entry. The
        // width is added after placing, so `avance` covers the earlier letters alone.
        const Sprite letra(letrero.grupo, recortes, common::encode(caracter),
                           {.at = trazado(letrero.elementos.size(), avance), .anchor = kLeft});
        letrero.elementos.push_back(letra);
        avance += letra.width();
    }
}

// Presets count from 1 and the table from 0, hence the subtraction. A preset outside 1 to 11 makes
// at() throw std::out_of_range. The group's width is multiplied by the scale to get the shown
// width: 200 at preset 3 gives 100.
void dimensiona(Letrero& letrero, Tamano tamano) {
    const double escala = tamano ? tamanos.at(*tamano - 1) : 1;
    letrero.grupo.setScale(escala);
    letrero.W = letrero.grupo.width() * escala;
}

// The sprites must leave the screen before the list is cleared, as the handles in it are what
// reaches them. The group itself stays.
void vacia(Letrero& letrero) {
    for (const Sprite& letra : letrero.elementos) letra.remove();
    letrero.elementos.clear();
}

// The second tween waits 100 ms longer, just until the first ends, so the whole beat takes 400 ms.
// With preset 3 the letter stretches to 1.2 by 1.25. It settles at 1 because the preset's scale
// sits on the group.
void late(const ui::Lienzo& lienzo, const Node& letra, double escala, Millis espera) {
    lienzo.plain.to(letra, {.xScale = escala + 0.7, .yScale = escala + 0.75, .time = 100ms, .delay = espera});
    lienzo.plain.to(letra, {.scale = 1, .time = 300ms, .delay = espera + 100ms});
}

}  // namespace

// No name becomes "", which matches no entry and so ends as white. "titulo" is handled first and
// cycles through nine colours: letter 9 gets the first one again.
Color tinte(NombreDeColor color, std::size_t letra) {
    if (color == "titulo") return coloresTitulo[letra % coloresTitulo.size()];
    const auto tinta = std::ranges::find(kTintas, color.value_or(""), &Tinta::nombre);
    return tinta == kTintas.end() ? kWhite : tinta->color;
}

Letrero nuevo(const Group& padre, std::string_view texto, Tamano tamano, NombreDeColor color) {
    Letrero letrero{.grupo = padre.group()};
    // A named colour needs the white sheet to tint. Without a name the coloured sheet is used and
    // the white tint leaves it unchanged.
    escribe(letrero, texto, color ? Hoja::Blanca : Hoja::DeColores, solapado);
    for (std::size_t i = 0; const Sprite& letra : letrero.elementos) letra.setColor(tinte(color, i++));
    dimensiona(letrero, tamano);
    return letrero;
}

Letrero newT(const Group& padre, std::string_view texto, Tamano tamano) {
    Letrero letrero{.grupo = padre.group()};
    escribe(letrero, texto, Hoja::Blanca, enArco);
    dimensiona(letrero, tamano);
    return letrero;
}

void cambiacolor(const Letrero& letrero, Color color) {
    for (const Sprite& letra : letrero.elementos) letra.setColor(color);
}

// The new Letrero gets nothing from the old one but the parent, so any position or scale set on
// the old group has to be set again.
Letrero cambiatexto(Letrero& viejo, std::string_view texto, Tamano tamano, NombreDeColor color) {
    vacia(viejo);
    return nuevo(viejo.grupo.parent(), texto, tamano, color);
}

void efectonumero(const ui::Lienzo& lienzo, Letrero& letrero, std::string_view texto, Tamano tamano) {
    vacia(letrero);
    escribe(letrero, texto, Hoja::Blanca, seguido);
    // Skipped without a size, because dimensiona would then put the group's scale back to 1.
    if (tamano) dimensiona(letrero, tamano);

    for (const Sprite& letra : letrero.elementos) {
        // The real character is saved before the sprite switches to the rolling sequence, since
        // the callback needs it to settle the letter 400 ms later.
        const std::string caracter = letra.sequence();
        if (caracter == " ") continue;
        letra.setSequence(abecedario::kNumero);
        letra.play(lienzo.plain);
        lienzo.plain.after(kRodada, letra, [letra, caracter] { letra.setSequence(caracter); });
    }
}

void efectico(const ui::Lienzo& lienzo, const Letrero& letrero, int tamano) {
    const double escala = tamanos.at(tamano - 1);
    Millis espera = 0ms;
    for (const Sprite& letra : letrero.elementos) late(lienzo, letra, escala, espera += kRelevo);

    // `espera` now holds the last letter's delay. Five letters give 250 ms, so the joint beat
    // starts at 550 ms. The sprites are copied into the callback, which therefore does not need
    // the Letrero to live that long.
    lienzo.plain.after(espera + 300ms, letrero.grupo, [&lienzo, letras = letrero.elementos, escala] {
        for (const Sprite& letra : letras) late(lienzo, letra, escala, 0ms);
    });
}

void efectico2(const ui::Lienzo& lienzo, const Letrero& letrero) {
    for (int puesto = 1; const Sprite& letra : letrero.elementos) {
        const Millis espera = kRelevo * puesto;
        // Both targets are worked out from the height at the moment of the call, so the letters
        // should be at rest then. The third one starts after 150 ms, rises 6 and comes back to
        // where it was.
        lienzo.plain.to(letra, {.y = letra.y() - 2 * puesto, .time = 100ms, .delay = espera});
        lienzo.plain.to(letra, {.y = letra.y(), .time = 300ms, .delay = espera + 100ms});
        ++puesto;
    }
}

}  // namespace leftovers::customfont
