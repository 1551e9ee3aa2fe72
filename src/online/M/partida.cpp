#include "online/M/partida.hpp"

#include "online/M/retrato.hpp"

namespace online {
namespace {

constexpr double kBandaDesdeElBorde = 56;
constexpr Color kColorDeJuega{0.2, 1, 0.2};
constexpr Color kColorDeEspera{0.9, 0.9, 1};

// Covers the change from the card to the arena.
void ponFundido(App& app) {
    const Image capa =
        app.stage.rect({.size = {app.W, app.H}, .at = app.centro, .color = grey(0.2), .alpha = 0});
    app.plain.to(capa, {.alpha = 0.8, .time = 1000ms});
    app.plain.to(capa, {.alpha = 0, .time = 500ms, .delay = 1500ms, .remove = true});
}

Group ponFoto(App& app, const Group& grupo, const DatosJugador& jugador, Lado lado) {
    return ponRetrato(
        app, grupo,
        {.usuario = jugador.usuario, .at = sitioDeFoto(app, lado), .aro = 44, .alphaDelAro = 0.5});
}

}  // namespace

Vec sitioDeFoto(const App& app, Lado lado) {
    return {lado == Lado::Yo ? app.W - 22 : 22, 30 + 0.8 * app.display.safeTop()};
}

Cabecera::Cabecera(App& app, const Group& grupo, const partidaDAT& data)
    : app_(app), grupo_(grupo), fichas_(cuentaFichas(data.partida.palabra)) {
    app.MASTER.patra(Patra::ArribaTienda);
    ponFundido(app);
    ponBandas();
    fotoPropia_ = ponFoto(app, grupo_, data.yo, Lado::Yo);
    fotoOponente_ = ponFoto(app, grupo_, data.oponente, Lado::Oponente);
    ponCuenta(Lado::Yo, 0);
    ponCuenta(Lado::Oponente, 0);
    cambiaTurno(data.empiezoYo() ? Lado::Yo : Lado::Oponente);
}

void Cabecera::ponBandas() {
    const Vec foto = sitioDeFoto(app_, Lado::Yo);
    const Size banda{132, 26};
    marcador_.image({.file = "turno.png", .size = banda, .at = {kBandaDesdeElBorde, foto.y}});
    cuentaOponente_ =
        marcador_.text({.font = fuente, .size = 11, .at = {92, foto.y}, .color = kWhite, .embossed = true});

    bandaPropia_ = marcador_.group({app_.W - kBandaDesdeElBorde, foto.y});
    bandaPropia_.image({.file = "turno.png", .size = banda});
    turno_ = bandaPropia_.text({.font = fuente, .size = 11, .at = {-36, 0}, .maxWidth = 36});

    const Vec cuenta = foto - Vec{36, 0};
    sombraDeCuenta_ =
        marcador_.text({.font = fuente, .size = 10, .at = cuenta + Vec{1, 1}, .color = {0.2, 0.2, 0.5}});
    cuentaPropia_ = marcador_.text({.font = fuente, .size = 10, .at = cuenta, .color = kWhite});
}

void Cabecera::aplica(const PaqueteJugada& jugada, Lado quien) {
    switch (jugada.accion()) {
        case PaqueteJugada::Accion::Actualiza: return ponCuenta(quien, jugada.letrasencontradas);
        case PaqueteJugada::Accion::CambiaTurno: return cambiaTurno(contrario(quien));
        case PaqueteJugada::Accion::Final: return termina();
    }
}

void Cabecera::ponCuenta(Lado quien, int encontradas) {
    const std::string cuenta = std::to_string(encontradas) + "/" + std::to_string(fichas_);
    if (quien == Lado::Oponente) return cuentaOponente_.setText(cuenta);
    cuentaPropia_.setText(cuenta);
    sombraDeCuenta_.setText(cuenta);
}

void Cabecera::cambiaTurno(Lado juega) {
    Timeline& manager = app_.manager;
    manager.to(bandaPropia_, {.x = app_.W + 200, .alpha = 0, .time = 250ms});
    manager.to(bandaPropia_, {.x = app_.W - kBandaDesdeElBorde, .alpha = 1, .time = 250ms, .delay = 250ms});
    turno_.setText("");
    turno_.setScale(1.5);
    manager.to(turno_, {.scale = 1, .time = 500ms, .delay = 350ms});
    manager.after(500ms, turno_, [this, meToca = juega == Lado::Yo] {
        turno_.setText(meToca ? "JUEGA" : "ESPERA");
        turno_.setColor(meToca ? kColorDeJuega : kColorDeEspera);
    });
}

void Cabecera::termina() {
    marcador_.setVisible(false);
    app_.manager.to(fotoPropia_, {.x = app_.W - 100, .time = 1000ms});
    app_.manager.to(fotoOponente_, {.x = 80, .time = 1000ms});
    app_.manager.after(4500ms, grupo_, [this] { grupo_.setVisible(false); });
}

Owned<Cabecera> partida::nuevo(App& app, const Group& padre, const partidaDAT& data) {
    const Group grupo = padre.group();
    return grupo.own<Cabecera>(app, grupo, data);
}

}  // namespace online
