/*
 * Draws the top row of a match and animates the change of turn. The photos hang directly from the
 * given group and everything else from bandas_, which is why the banners can be hidden without
 * them. The methods are const because they change the nodes on screen and not the Marcador, so a
 * copy of it drives the same row.
 */
#include "online/M/marcador.hpp"

#include "online/M/retrato.hpp"

namespace online {
namespace {

// From either side edge to the centre of that side's banner. A banner is 132 wide, so it runs 10
// past the edge: 56 - 66 = -10.
constexpr double kBandaDesdeElBorde = 56;
constexpr Color kColorDeJuega{0.2, 1, 0.2};
constexpr Color kColorDeEspera{0.9, 0.9, 1};

Group ponFoto(App& app, const Group& grupo, const AspectoDeMarcador& aspecto, Lado lado) {
    return ponRetrato(app, grupo,
                      {.usuario = lado == Lado::Yo ? aspecto.yo : aspecto.oponente,
                       .at = sitioDeFoto(app, lado),
                       .aro = 44,
                       .alphaDelAro = 0.5,
                       .abrePerfil = aspecto.abrePerfil,
                       .descarga = aspecto.descarga});
}

}  // namespace

// The player is on the right and the opponent on the left. A safe inset of 50 puts both at y = 30
// + 40 = 70.
Vec sitioDeFoto(const App& app, Lado lado) {
    return {lado == Lado::Yo ? app.W - 22 : 22, 30 + 0.8 * app.display.safeTop()};
}

// Darkens during the first second, holds until 1.5 s, and clears and removes itself by 2 s.
void ponFundido(App& app, const Group& grupo) {
    const Image capa = grupo.rect({.size = {app.W, app.H}, .at = app.centro, .color = grey(0.2), .alpha = 0});
    app.plain.to(capa, {.alpha = 0.8, .time = 1000ms});
    app.plain.to(capa, {.alpha = 0, .time = 500ms, .delay = 1500ms, .remove = true});
}

Marcador::Marcador(App& app, const Group& grupo, const AspectoDeMarcador& aspecto)
    : app_(app),
      golpe_(aspecto.golpe),
      bandas_(grupo.group()),
      fotoPropia_(ponFoto(app, grupo, aspecto, Lado::Yo)),
      fotoOponente_(ponFoto(app, grupo, aspecto, Lado::Oponente)) {
    ponBandas();
}

void Marcador::ponBandas() {
    const Vec foto = sitioDeFoto(app_, Lado::Yo);
    const Size banda{132, 26};
    bandas_.image({.file = "turno.png", .size = banda, .at = {kBandaDesdeElBorde, foto.y}});
    cuentaOponente_ =
        bandas_.text({.font = fuente, .size = 11, .at = {92, foto.y}, .color = kWhite, .embossed = true});

    // Only the player's banner and turn text share this group, since cambiaTurno() slides it; his
    // count stays still in bandas_.
    bandaPropia_ = bandas_.group({app_.W - kBandaDesdeElBorde, foto.y});
    bandaPropia_.image({.file = "turno.png", .size = banda});
    turno_ = bandaPropia_.text({.font = fuente, .size = 11, .at = {-36, 0}, .color = kWhite, .maxWidth = 36});

    const Vec cuenta = foto - Vec{36, 0};
    // The shadow is made before the count, so that the count is drawn over it.
    sombraDeCuenta_ =
        bandas_.text({.font = fuente, .size = 10, .at = cuenta + Vec{1, 1}, .color = {0.2, 0.2, 0.5}});
    cuentaPropia_ = bandas_.text({.font = fuente, .size = 10, .at = cuenta, .color = kWhite});
}

// The player's count is two texts, the figure and its shadow, which must always change together.
void Marcador::ponCuenta(Lado quien, const std::string& texto) const {
    if (quien == Lado::Oponente) return cuentaOponente_.setText(texto);
    cuentaPropia_.setText(texto);
    sombraDeCuenta_.setText(texto);
}

void Marcador::ponCuenta(Lado quien, int encontradas, int total) const {
    ponCuenta(quien, std::to_string(encontradas) + "/" + std::to_string(total));
}

void Marcador::ponTurno(Lado juega) const {
    turno_.setText(juega == Lado::Yo ? "JUEGA" : "ESPERA");
    turno_.setColor(juega == Lado::Yo ? kColorDeJuega : kColorDeEspera);
}

// The banner leaves in 250 ms and is back at 500 ms, when the new text appears. That text is
// already shrinking from golpe_ since 350 ms and reaches its normal size at 850 ms.
void Marcador::cambiaTurno(Lado juega) const {
    Timeline& manager = app_.manager;
    manager.to(bandaPropia_, {.x = app_.W + 200, .alpha = 0, .time = 250ms});
    manager.to(bandaPropia_, {.x = app_.W - kBandaDesdeElBorde, .alpha = 1, .time = 250ms, .delay = 250ms});
    turno_.setText("");
    turno_.setScale(golpe_);
    manager.to(turno_, {.scale = 1, .time = 500ms, .delay = 350ms});
    // Captures a copy, so the delayed call does not need this Marcador to be alive still.
    manager.after(500ms, turno_, [marcador = *this, juega] { marcador.ponTurno(juega); });
}

}  // namespace online
