/*
 * Builds the profile popup in two stages: nuevo puts up the frame and asks the server, and muestra
 * fills in the card from the answer. Both kinds of search end in the same handler, so from there
 * on they behave alike. muestra writes a message in place of the card when the request failed or
 * found no player, and otherwise hands the player's row to the pon... helpers. Each helper draws
 * its own part at fixed offsets from the card's centre, which is also the centre of the box behind
 * it.
 */
#include "social/perfil.hpp"

#include <fmt/core.h>

#include "social/acciones.hpp"
#include "social/adornos.hpp"
#include "ui/numeros.hpp"
#include "ui/paneles.hpp"

namespace social::perfil {
namespace {

using shell::FilaJugador, shell::PerfilJugador;

// The portrait's centre line, measured from the card's centre; y grows downwards, so it lies
// above. The two mode columns hang from it as well and move along when it changes.
constexpr double kAlturaDeLaFoto = -34;

// What a profile shows of the player's last uploaded record.
struct Progreso {
    std::int64_t palabrasvistas = 0;
    std::int64_t xp = 0;
    int nivel = 0;
};

// A record that can't be read gives zeros, so the profile still opens with its name, crowns and
// match results.
Progreso progresoDe(const FilaJugador& fila) {
    const std::optional<Registro> registro = shell::leeRegistro(fila.file);
    return registro ? Progreso{registro->palabrasvistas, registro->xp, registro->nivel} : Progreso{};
}

void ponEstado(const Group& ficha, const char* texto) {
    ficha.text({.text = texto,
                .font = fuente,
                .size = 12,
                .color = kColorDeEstado,
                .box = {240, 90},
                .middle = true});
}

// The layers go from back to front: a faint band, a dark copy of the frame shifted by 2 as its
// shadow, the frame, and the photo. A photo of 52 in a frame of 60 leaves a rim of 4 on each side.
void ponRetrato(App& app, const Group& ficha, const std::string& id) {
    const Vec at{0, kAlturaDeLaFoto};
    ficha.image({.file = kBanda, .size = {kCuadro.w - 24, 78}, .at = at + Vec{0, 3}, .alpha = 0.2});
    ficha.image({.file = "botoninvitar.png",
                 .size = {60, 60},
                 .at = at + Vec{2, 2},
                 .tint = grey(0.3),
                 .alpha = 0.4});
    ficha.image({.file = "botoninvitar.png", .size = {60, 60}, .at = at});
    app.MASTER.fotos.pon(ficha, {.id = id, .lado = 52, .at = at});
}

// A long name keeps clear of the cross in the corner.
void ponNombre(const Group& ficha, const std::string& nombre, std::int64_t palabras) {
    ficha.text({.text = nombre, .font = fuente2, .size = 13, .at = {0, -97}, .maxWidth = 222});
    ficha.text({.text = "Ha visto " + ui::formato(palabras) + " palabras.",
                .font = fuente2,
                .size = 8,
                .at = {0, -84},
                .maxWidth = 240});
}

// One column, centred on `x`. The icon stands 10 above the portrait's line and the figures start
// 18 below it, 11 apart, so they land at -16 and -5.
void ponModo(const Group& ficha, double x, const char* imagen, const std::array<std::string, 2>& cifras) {
    ficha.image({.file = imagen, .at = {x, kAlturaDeLaFoto - 10}, .alpha = 0.5, .scale = 0.75});
    double y = kAlturaDeLaFoto + 18;
    for (const std::string& cifra : cifras) {
        ficha.text({.text = cifra, .font = fuente, .size = 9, .at = {x, y}, .maxWidth = 72});
        y += 11;
    }
}

// The figure comes first because the coin is placed against its measured left edge. Moving the
// figure right by half a coin plus 2 keeps the pair centred: a figure 40 wide runs from -6.3 to
// 33.7, and the coin, after a gap of 4, from -33.7 to -10.3.
void ponCoronas(const Group& ficha, std::int64_t coronas) {
    constexpr Size kMoneda{23.4, 18.4};
    const Text cifra = ficha.text({.text = ui::formato(coronas),
                                   .font = fuente2,
                                   .size = 13,
                                   .at = {kMoneda.w / 2 + 2, 22},
                                   .maxWidth = 200});
    ficha.image(
        {.file = "corona.png", .size = kMoneda, .at = {cifra.bounds().left - 4, 22}, .anchor = kRight});
}

void ponAcciones(App& app, const Group& popup, const Group& ficha, const PerfilJugador& perfil) {
    constexpr std::array<std::pair<Accion, const char*>, 4> kAcciones{
        {{Accion::Agregar, "AGREGAR\nAMIGO"},
         {Accion::Silenciar, "SILENCIAR"},
         {Accion::Bloquear, "BLOQUEAR"},
         {Accion::Reportar, "Reportar\nAbuso"}}};
    for (const auto& [accion, etiqueta] : kAcciones) {
        // The enum's own value picks both the button's place and its picture, so renumbering
        // Accion moves buttons and changes their images. Values 1 to 4 give a centred row at -102,
        // -34, 34 and 102.
        const int id = static_cast<int>(accion);
        const Group boton = ficha.group({68 * (id - 2.5), 58});
        boton.image({.file = fmt::format("btnchiquito{}.png", id), .size = {40, 40}});
        boton.text({.text = etiqueta, .font = fuente, .size = 8, .at = {0, 22}, .anchor = kTop});
        // The handler holds its own copies of the popup and the profile, since it runs long after
        // the references passed in here have ended.
        ui::pulsable(
            app, boton, [&app, popup, perfil, cual = accion] { actua(app, popup, perfil, cual); },
            kCreceMudo);
    }
}

void muestra(App& app, const Group& popup, const shell::Respuesta<PerfilJugador>& respuesta) {
    const Group ficha = popup.group(app.centro);
    if (respuesta.error) {
        return ponEstado(ficha,
                         "No pudimos obtener la información de este perfil, favor revisa tu conexión o "
                         "intenta más tarde.");
    }
    // With neither an error nor data the card stays empty, and the frame can still be closed.
    if (!respuesta.datos) return;
    // The request worked but matched nobody, which is told apart from a failed connection.
    if (!respuesta.datos->jugador) {
        return ponEstado(
            ficha,
            "Código inválido, verifica lo que tecleaste e intenta nuevamente.\n\n\nUsuario No encontrado!");
    }

    const FilaJugador& fila = *respuesta.datos->jugador;
    const Progreso progreso = progresoDe(fila);
    // The counters may be missing from the row; a missing one is shown as 0.
    const std::int64_t ganados = fila.ganados.value_or(0);
    const std::int64_t perdidos = fila.perdidos.value_or(0);
    ponRetrato(app, ficha, fila.idlogueo);
    // Each match won or lost counts as one more word seen: 500 in the record with 20 wins and 10
    // defeats reads 530.
    ponNombre(ficha, fila.nombre, progreso.palabrasvistas + ganados + perdidos);
    ponModo(ficha, -100, "modomultijugador.png",
            {fmt::format("Victorias: {}", ganados), fmt::format("Derrotas: {}", perdidos)});
    ponModo(ficha, 100, "modosolitario.png",
            {fmt::format("XP: {}", progreso.xp), fmt::format("Nivel: {}", progreso.nivel)});
    ponCoronas(ficha, fila.coronas.value_or(0));
    ponAcciones(app, popup, ficha, *respuesta.datos);
}

}  // namespace

Group nuevo(App& app, const std::string& id, Busqueda busqueda) {
    const Group popup = app.stage.group();
    // The veil goes in before the box, so that it lies beneath it.
    ui::veloTardio(app, popup);
    const Image cuadro = ponCuadro(popup, app.centro);
    ui::entraLatiendo(app, cuadro);
    ponCabecera(app, popup, cuadro, app.centro, {17.6, 17.6}, /*suena=*/false);

    const auto alLlegar =
        popup.guard([&app, popup](const auto& respuesta) { muestra(app, popup, respuesta); });
    // A player number and a login id go to different requests; the wrong kind of id would be
    // looked up as the other.
    if (busqueda == Busqueda::PorNumero) {
        app.servermanager.getPerfilPorId(id, alLlegar);
    } else {
        app.servermanager.getPerfil(id, alLlegar);
    }
    return popup;
}

}  // namespace social::perfil
