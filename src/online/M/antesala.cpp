/*
 * Builds the screen shown while a match is being found, with a swinging compass, a status line, a
 * cancel button, a tip and faces that pop up in turn. The constructor adds the layers from back to
 * front and starts the repeating timers on the group. Afterwards only the status line is changed
 * from outside, through `actualizaTexto`, which can also call off the delayed notice about a
 * friend.
 */
#include "online/M/antesala.hpp"

#include <array>

#include "shell/justify.hpp"
#include "ui/boton.hpp"
#include "ui/paneles.hpp"

namespace online {
namespace {

// Neighbouring literals with no comma between them form a single tip, so a lost comma would merge
// two. The array's size follows from the list, and `siguienteConsejo` adapts to it.
constexpr std::array kConsejos{
    "CONSEJO: Si no consigues partidas prueba Categoría Aleatoria y trata de cambiar la apuesta...",
    "CONSEJO: Si alguien te molesta enviandote notificaciones puedes silenciarlo unicamente a este abriendo "
    "su perfil y seleccionando la opción silenciar.",
    "CONSEJO: Si un jugador es molestoso o tiene un comportamiento que afecte la comunidad de jugadores "
    "puedes reportarlo desde su perfil o bloquearlo.",
    "CONSEJO: Recuerda que la N en el teclado del juego también funciona como una Ñ, es 2 letras en una sola "
    "tecla, pruébala de vez en cuando.",
    "CONSEJO: Si gastas todas tus coronas recuerda que todos los días te recargamos 100 más, además puedes "
    "ver videos promocionales para ganar algunas extras",
    "CONSEJO: Una gran apuesta puede hacerte perder tu colección de Coronas, pero al final; quien no se "
    "arriesga no gana!",
    "CONSEJO: Te gusta VUZEZEZURUZA? Que tal si pasas por la Play Store y nos dejas una reseña y algunas "
    "estrellas? Esto aumente nuestra visibilidad.",
    "CONSEJO: Juega Limpio, recuerda que estamos pendientes a todo y no permitiremos que abuses de la "
    "comunidad o prácticas ilegales",
    "CONSEJO: Dile a tus amigos que te agreguen buscandote por el código único que vez en el lobby "
    "Multijugador",
    "CONSEJO: Recuerda buscar tus recompensas cada 24 horas, puedes conseguir coronas y pistas para "
    "continuar jugando...",
};

// Where each face pops up: across from the screen's middle, and down from its top.
constexpr std::array<Vec, shell::kCaras> kSitiosDeCara{
    {{-125, 48}, {-55, 34}, {20, 40}, {85, 32}, {128, 72}, {-120, 118}, {118, 136}, {-72, 92}}};

// A fraction of the screen's height, shared by the iris and the compass so that they stay
// concentric: on a height of 480 both centre at 168.
constexpr double kAlturaDelFoco = 0.35;

void ponFondo(App& app, const Group& grupo) {
    ui::velo(app, grupo, 0.35);
    grupo.rect({.size = {app.W, app.H}, .at = app.centro})
        .setIris({.centre = {0.5, kAlturaDelFoco}, .aperture = 0.5, .smoothness = 1});
}

void ponBrujula(App& app, const Group& grupo) {
    const Vec foco{app.centro.x, kAlturaDelFoco * app.H};
    const Image aro = grupo.image({.file = "botones/brujula3.png", .size = {395.5, 396}, .at = foco});
    const Image brujula = grupo.image({.file = "botones/brujula0.png", .size = {131, 131}, .at = foco});
    // The sign flips before it is used, so the first swing turns the needle to 4.5 and the ring to
    // -6.5 degrees, and the next one reverses both.
    auto mece = [&app, aro, brujula, sentido = -1]() mutable {
        sentido = -sentido;
        app.manager.to(brujula, {.rotation = 4.5 * sentido, .time = 1000ms});
        app.manager.to(aro, {.rotation = -6.5 * sentido, .time = 1000ms});
    };
    // Called before the timer takes its copy, so the copy starts with the sign already flipped and
    // its first swing goes back the other way. The interval equals the length of a swing, which
    // keeps the motion continuous.
    mece();
    app.manager.every(1000ms, grupo, mece);
}

void ponNubes(const App& app, const Group& grupo) {
    // Never narrower than 362; a screen 400 wide gets clouds 400 wide.
    const Size medida{std::max(362.0, app.W), 113};
    grupo.image(
        {.file = "calabozo/nubes.png", .size = medida, .at = {app.centro.x, app.H - 150}, .alpha = 0.5});
    grupo.image({.file = "calabozo/nubes.png", .size = medida, .at = {app.centro.x, app.H - 115}});
}

// The register keeps the number of the last tip shown, counted from 1, so the series goes on at
// the next visit. With 10 tips, 9 leads to 10 and 10 back to 1. An unset, negative or too large
// value also gives 1, so the lookup stays within the array.
const char* siguienteConsejo(Registro& Game) {
    const int ultimo = Game.infoantesala.value_or(0);
    Game.infoantesala = ultimo >= 0 && ultimo < std::ssize(kConsejos) ? ultimo + 1 : 1;
    return kConsejos.at(*Game.infoantesala - 1);
}

void ponConsejo(App& app, const Group& grupo) {
    const Group panel = grupo.group({app.centro.x, app.H - 38});
    panel.image({.file = "botones/rectangulo.png", .size = {310, 60}, .tint = kBlack, .alpha = 0.3});
    panel.image({.file = "botones/08.png", .size = {22.5, 23.75}, .at = {-136, 0}});
    const Group texto = shell::justifyFull(app, panel,
                                           {.text = siguienteConsejo(app.Game),
                                            .maxWidth = 260,
                                            .font = fuente,
                                            .fontSize = 9,
                                            .fillColor = kInk});
    // Placed once the text is laid out, since centring needs its height: 40 high puts its top at
    // -20.
    texto.setPosition({-116, -texto.height() / 2});
}

// One appearance lasts 1 s: it grows for 200 ms, swells slightly from 250 ms, settles from 420 ms
// and fades from 500 to 1000 ms. That is also the interval at which `ponCaras` picks a face, so a
// longer fade would overlap the next one.
void asoma(const App& app, const Node& cara) {
    cara.setAlpha(0.5);
    cara.setScale(0.5);
    app.manager.to(cara, {.scale = 1, .alpha = 1, .time = 200ms});
    app.manager.to(cara, {.scale = 1.1, .time = 100ms, .delay = 250ms});
    app.manager.to(cara, {.scale = 1, .time = 200ms, .delay = 420ms});
    app.manager.to(cara, {.scale = 1.1, .alpha = 0, .time = 500ms, .delay = 500ms});
}

void ponCaras(App& app, const Group& grupo) {
    constexpr Size kCara{51.5, 51.75};
    std::array<Group, shell::kCaras> caras;
    for (int k = 0; k < shell::kCaras; ++k) {
        const Group& cara = caras.at(k) = grupo.group(kSitiosDeCara.at(k) + Vec{app.centro.x, 0});
        cara.image({.file = ui::imagenDeCara(k), .size = kCara});
        cara.image({.file = ui::imagenDeGesto(Gesto::Tranquilo), .size = kCara});
        cara.setAlpha(0);
    }
    // The faces are made once, invisible, and reused; the callback keeps its own copies of their
    // handles and the number of the last one shown.
    app.manager.every(1000ms, grupo, [&app, caras, anterior = 0]() mutable {
        const int sorteada = app.random.between(1, shell::kCaras);
        // Keeps a face from appearing twice running: a second 5 becomes 1, and a second 1 becomes
        // the last face. The starting 0 matches no draw.
        const int suplente = anterior == 1 ? shell::kCaras : 1;
        anterior = sorteada == anterior ? suplente : sorteada;
        asoma(app, caras.at(anterior - 1));
    });
}

}  // namespace

Antesala::Antesala(App& app, const Group& grupo, const AvisosDeAntesala& avisos) {
    // Whether a friend is awaited is asked when the 2.5 s are up, not now, so an answer in the
    // meantime prevents the notice. The function is copied because `avisos` is only a reference,
    // and the status text exists by the time the callback runs.
    aviso_ = app.manager.after(2500ms, grupo, [this, esperaAmigo = avisos.esperaAmigo] {
        if (esperaAmigo()) statusText_.setText("No pudimos notificar a tu amigo...");
    });
    ponFondo(app, grupo);
    ponBrujula(app, grupo);
    ponNubes(app, grupo);
    const Vec estado{app.centro.x, app.H - 150};
    grupo.image({.file = "botones/rectangulo.png", .size = {304, 26}, .at = estado, .alpha = 0.85});
    statusText_ = grupo.text(
        {.text = "Buscando una Partida", .font = fuente, .size = 12, .at = estado, .maxWidth = 292});
    ui::boton(
        app, grupo,
        {.imagen = "btnrojo.png",
         .size = {120.5, 49.5},
         .at = {app.centro.x, app.H - 105},
         .etiqueta = {.texto = "CANCELAR", .size = 14, .color = kWhite, .pulsada = grey(0.5), .at = {0, -2}}},
        avisos.cancela);
    ponConsejo(app, grupo);
    ponCaras(app, grupo);
}

void Antesala::actualizaTexto(const std::string& texto, bool cancelaAviso) {
    // Without this, the pending notice could still replace the new text when its 2.5 s are up.
    if (cancelaAviso) aviso_.cancel();
    statusText_.setText(texto);
}

Owned<Antesala> antesala::nuevo(App& app, const Group& padre, const AvisosDeAntesala& avisos) {
    const Group grupo = padre.group();
    return grupo.own<Antesala>(app, grupo, avisos);
}

}  // namespace online
