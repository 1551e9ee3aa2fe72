/*
 * Builds the closing sheet of a match from the result, the app's record and the word that was
 * played. The missing parts of the word are filled in first, then the sheet is laid out from its
 * top edge downwards, and each button reports its choice through one shared callback. A choice
 * does not close the sheet: the caller gets the group back and has to remove it.
 */
#include "legacy/primera/OnlineAnimacion.hpp"

#include <algorithm>
#include <string_view>

#include "legacy/adornos.hpp"
#include "ui/boton.hpp"

namespace legacy::primera::OnlineAnimacion {
namespace {

// The sheet hangs from its top edge at y 0, so the rows below are distances from the top of the
// screen too.
constexpr Size kPapiro{304, 420};
constexpr double kFilaDeLaFoto = 136;
constexpr double kFilaDeLaPalabra = 192;
constexpr double kFilaDeBotones = 366;

constexpr std::string_view kSinDefinicion =
    "Unidad de la lengua que tiene significado propio, que se separa de las otras con un espacio al "
    "escribir y que el verdugo te pide adivinar hoy.";
// The box of a longer definition would reach the buttons, so its text shrinks instead.
constexpr std::size_t kDefinicionMasLarga = 330;

// Every result other than Victoria is passed in as false and reads as a defeat.
void ponDesenlace(const Group& hoja, bool victoria) {
    ponTitulo(hoja, {.texto = victoria ? "GANADOR" : "PERDISTE",
                     .size = 32,
                     .y = 52,
                     .color = victoria ? rgb(232, 160, 20) : rgb(200, 55, 45),
                     .sombra = kInk});
}

void ponJugador(App& app, const Group& hoja) {
    const Registro& Game = app.Game;
    hoja.text(
        {.text = "**" + Game.nombre + "**", .font = fuente, .size = 15, .at = {0, 86}, .maxWidth = 230});
    const auto cuenta = [&](const std::string& titulo, std::int64_t partidas, double x, Color color) {
        hoja.text({.text = titulo + '\n' + std::to_string(partidas),
                   .font = fuente,
                   .size = 15,
                   .at = {x, kFilaDeLaFoto},
                   .color = color,
                   .maxWidth = 80});
    };
    cuenta("Victorias", Game.ganados, -82, kColorDeVictorias);
    cuenta("Derrotas", Game.perdidos, 82, kColorDeDerrotas);
    const Group retrato = hoja.group({0, kFilaDeLaFoto});
    retrato.image({.file = "circulito_foto.png", .size = {68, 68}, .alpha = 0.5});
    app.MASTER.fotos.pon(retrato, {.id = Game.idlogueo.value_or(""), .lado = 54, .descarga = false});
}

void ponPalabra(const Group& hoja, const common::EntradaPalabra& palabra) {
    hoja.text({.text = '"' + palabra.respuesta + '"',
               .font = fuente,
               .size = 20,
               .at = {0, kFilaDeLaPalabra},
               .color = kRojoOscuro,
               .maxWidth = 236});
    // Counts bytes, so an accented letter in UTF-8 weighs as two.
    const auto largo = static_cast<double>(std::min(palabra.definicion.size(), kDefinicionMasLarga));
    // The centre moves down by about half the box's height, which keeps its top near 212 while it
    // grows. At the limit of 330 the centre is 192 + 20 + 60 = 272 and the height about 122, so
    // the box ends near 333, above the buttons.
    hoja.text({.text = palabra.definicion,
               .size = 12,
               .at = {0, kFilaDeLaPalabra + 20 + largo / 5.5},
               .box = {230, largo / 2.7}});
}

void ponBotones(App& app, const Group& hoja, const std::function<void(Salida)>& alElegir, bool conRevancha) {
    // Each button keeps its own copy of the callback, since it outlives this call. An empty
    // callback is allowed, and a tap then does nothing.
    const auto boton = [&](Salida salida, ui::Boton aspecto) {
        aspecto.tacto = ui::kMudo;
        return ui::boton(app, hoja, aspecto, [alElegir, salida] {
            if (alElegir) alElegir(salida);
        });
    };
    constexpr Size kRedondo{42, 43.7};
    if (conRevancha) {
        boton(Salida::Revancha, {.imagen = "btnnormal1.png",
                                 .pulsado = "btnnormal10.png",
                                 .at = {0, kFilaDeBotones},
                                 .etiqueta = {.texto = "Jugar Revancha?", .size = 14}})
            .face()
            .setColor({0.6, 1, 0.45});
    }
    // The negative scale mirrors the picture, so the arrow on the left faces the other way.
    boton(Salida::Lobby,
          {.imagen = "play.png", .pulsado = "play0.png", .size = kRedondo, .at = {-98, kFilaDeBotones}})
        .setScale({-1, 1});
    boton(Salida::Menu,
          {.imagen = "menu.png", .pulsado = "menu0.png", .size = kRedondo, .at = {98, kFilaDeBotones}});
}

}  // namespace

Group nuevo(App& app, const Group& padre, online::Resultado resultado, std::function<void(Salida)> alElegir,
            common::EntradaPalabra palabra, bool conRevancha) {
    // The word is taken by value so that it can be completed here. The two parts are checked
    // apart, so a word without a definition keeps its own answer.
    if (palabra.respuesta.empty()) palabra.respuesta = "PALABRA";
    if (palabra.definicion.empty()) palabra.definicion = kSinDefinicion;

    const Group grupo = padre.group();
    grupo.rect({.size = {app.W, app.H}, .at = app.centro, .color = kBlack, .alpha = 0.6});
    const Group hoja = grupo.group({app.centro.x, 0});
    hoja.image({.file = "papiro.png", .size = kPapiro, .anchor = kTop});
    ponDesenlace(hoja, resultado == online::Resultado::Victoria);
    ponJugador(app, hoja);
    ponPalabra(hoja, palabra);
    ponBotones(app, hoja, alElegir, conRevancha);
    return grupo;
}

}  // namespace legacy::primera::OnlineAnimacion
