/*
 * Lays a paragraph out word by word: reparte creates one text per word and fills the lines
 * greedily, then justifyFull checks the height and spreads the words over the width. Words must
 * exist before they can be measured, so an attempt that turns out too tall has already filled a
 * group, which is removed before a smaller one is tried.
 */
#include "shell/justify.hpp"

#include <sstream>

namespace shell {
namespace {

using namespace ui::tipos;

constexpr double kLetraMinima = 6;

struct Linea {
    std::vector<Text> palabras;
    double largo = 0;  // of the words alone

    double huecos() const { return static_cast<double>(palabras.size()) - 1; }
};

std::vector<Linea> reparte(const Group& grupo, const Parrafo& parrafo, double ancho, double blanco) {
    std::vector<Linea> lineas;
    std::istringstream texto(parrafo.text);
    for (std::string escrita; texto >> escrita;) {
        const Text palabra = grupo.text({.text = escrita,
                                         .font = parrafo.font,
                                         .size = parrafo.fontSize,
                                         .anchor = {parrafo.rtl ? 1 : 0, 0},
                                         .color = parrafo.fillColor,
                                         .embossed = parrafo.embossed});
        // With one more word there are as many gaps as words now, hence huecos() + 1. A word wider
        // than the width gets a line to itself.
        const auto cabe = [&](const Linea& linea) {
            return linea.largo + (linea.huecos() + 1) * blanco + palabra.width() <= ancho;
        };
        if (lineas.empty() || !cabe(lineas.back())) lineas.emplace_back();
        lineas.back().palabras.push_back(palabra);
        lineas.back().largo += palabra.width();
    }
    return lineas;
}

}  // namespace

Group justifyFull(const ui::Lienzo& lienzo, const Group& padre, const Parrafo& parrafo) {
    const Group grupo = padre.group();
    const double ancho = parrafo.maxWidth > 0 ? parrafo.maxWidth : lienzo.W;
    const Size blanco = lienzo.display.measure({.text = " ", .font = parrafo.font, .size = parrafo.fontSize});
    const std::vector<Linea> lineas = reparte(grupo, parrafo, ancho, blanco.w);

    const double alto = blanco.h * static_cast<double>(lineas.size());
    // Goes down half a point per attempt: from 7 to 6.5, then 6, which stays even if still too
    // tall.
    if (parrafo.maxHeight > 0 && alto > parrafo.maxHeight && parrafo.fontSize > kLetraMinima) {
        grupo.remove();
        Parrafo menor = parrafo;
        menor.fontSize -= 0.5;
        return justifyFull(lienzo, padre, menor);
    }

    double y = 0;
    for (const Linea& linea : lineas) {
        // Compares addresses, so the loop must run by reference. One word alone has no gap to
        // divide by. With a width of 200 and three words adding up to 170, both gaps get 15.
        const bool estirada = &linea != &lineas.back() && linea.huecos() > 0;
        const double hueco = estirada ? (ancho - linea.largo) / linea.huecos() : blanco.w;
        double avance = 0;
        for (const Text& palabra : linea.palabras) {
            palabra.setPosition({parrafo.rtl ? ancho - avance : avance, y});
            avance += palabra.width() + hueco;
        }
        y += blanco.h;
    }
    return grupo;
}

}  // namespace shell
