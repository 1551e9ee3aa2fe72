/*
 * Draws the card in layers, from the veil and the parchment to the title, the two player columns
 * and the emblem. The player's own column is on the left and the opponent's on the right, built by
 * the same helper from the match data. Nothing here animates or waits: the returned handles let
 * the caller do so.
 */
#include "legacy/carta.hpp"

#include "legacy/adornos.hpp"
#include "online/M/retrato.hpp"
#include "ui/paneles.hpp"

namespace legacy {
namespace {

// Strips 96 wide at 68 from the centre reach from 20 to 116, which leaves a gap of 40 between the
// columns.
constexpr double kSeparacion = 68;

Text ponTira(const Group& columna, const std::string& texto, double y, Color color) {
    columna.image(
        {.file = "botones/rectangulo.png", .size = {96, 20}, .at = {0, y}, .tint = color, .alpha = 0.2});
    return columna.text(
        {.text = texto, .font = fuente, .size = 11, .at = {0, y}, .color = color, .maxWidth = 90});
}

// Returns wins first and losses second, in the order of the fields of Cuentas, which are filled by
// position.
Carta::Cuentas ponJugador(App& app, const Group& columna, const online::DatosJugador& jugador,
                          bool abrePerfil) {
    online::ponRetrato(app, columna,
                       {.usuario = jugador.usuario,
                        .at = {0, -20},
                        .foto = 60,
                        .aro = 76,
                        .abrePerfil = abrePerfil,
                        .sinVersion = true});
    columna.text({.text = jugador.nombre,
                  .font = fuente,
                  .size = 14,
                  .at = {0, 38},
                  .box = {98, 34},
                  .middle = true,
                  .embossed = true});
    return {ponTira(columna, "Victorias: " + std::to_string(jugador.ganados), 72, kColorDeVictorias),
            ponTira(columna, "Derrotas: " + std::to_string(jugador.perdidos), 98, kColorDeDerrotas)};
}

}  // namespace

Carta ponCarta(App& app, const Group& grupo, const online::partidaDAT& data, const AspectoDeCarta& aspecto) {
    ui::velo(app, grupo, 0.7, grey(0.2));
    const Group carta = grupo.group(app.centro);
    carta.image({.file = "papiro.png", .size = {304, 370.5}});
    ponTitulo(carta,
              {.texto = aspecto.titulo, .size = 28, .y = -105, .color = {0.6, 0.4, 0}, .sombra = kWhite});
    const Estampa& emblema = aspecto.emblema;
    // A braced list is evaluated in order, so the emblem is drawn last, above both columns.
    return {.mias = ponJugador(app, carta.group({-kSeparacion, 0}), data.yo, aspecto.abrePerfil),
            .suyas = ponJugador(app, carta.group({kSeparacion, 0}), data.oponente, aspecto.abrePerfil),
            .emblema = carta.image({.file = emblema.file, .size = emblema.size, .at = {0, -20}})};
}

}  // namespace legacy
