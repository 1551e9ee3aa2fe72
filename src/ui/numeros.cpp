/*
 * Formats counts and times as text, and draws such text with one picture per character.
 */
#include "ui/numeros.hpp"

#include <algorithm>

namespace ui {

std::string formato(std::string_view texto) {
    std::string agrupado(texto);
    const std::size_t inicio = texto.starts_with('-') ? 1 : 0;
    // Cuts from the right, so an insertion never shifts the places still to come: 1234567 is cut
    // at 4 and then at 1, giving 1,234,567. In -5000.25 corte starts at 5 and stops at 2.
    std::size_t corte = std::min(texto.find_first_not_of("0123456789", inicio), texto.size());
    while (corte > inicio + 3) agrupado.insert(corte -= 3, 1, ',');
    return agrupado;
}

std::string formato(std::int64_t numero) {
    return formato(std::to_string(numero));
}

std::string cuentaAtras(std::int64_t segundos) {
    const auto dosCifras = [](std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return dosCifras(segundos / 3600) + ':' + dosCifras(segundos / 60 % 60) + ':' + dosCifras(segundos % 60);
}

Group creanumeros(std::string_view texto, double escala, const Group& grupo, Color color) {
    grupo.clear();
    grupo.setScale(escala);
    double x = 0;
    for (const char signo : texto.empty() ? "0" : texto) {
        const bool separador = signo == ',' || signo == '.';
        // x moves before the drawing, and 1 more after a separator: in 1.5 the digits land at 7
        // and 17 and the point at 9, while a comma shares the x of the digit before it. Other
        // characters draw nothing but still take 7 units.
        if (signo != ',') x += signo == '.' ? 2 : 7;
        if (!separador && (signo < '0' || signo > '9')) continue;

        const std::string nombre = signo == '.' ? "punto" : std::string(1, signo);
        grupo.image(
            {.file = "top/numeros/" + nombre + ".png", .size = {12, 12}, .at = {x, 12}, .tint = color});
        if (separador) x += 1;
    }
    return grupo;
}

}  // namespace ui
