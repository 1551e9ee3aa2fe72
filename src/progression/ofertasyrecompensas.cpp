/*
 * Draws a tappable hint icon with a percentage, and moves that percentage on each time a rewarded
 * video has been seen. Both widgets come from nueva and differ only in their Oferta, which names
 * the fields of the record to change. When a video ends, recompensa updates the record and the
 * label is then read from it again.
 */
#include "progression/ofertasyrecompensas.hpp"

#include "ui/boton.hpp"
#include "ui/resplandor.hpp"

namespace progression::ofertasyrecompensas {
namespace {

constexpr int kMeta = 100;

// Pointers to members tell the shared code which progress and which hint count to use, so another
// offer needs only another constant.
struct Oferta {
    std::optional<int> Registro::*progreso;
    int Registro::*premio;
    const char* icono;
    Size size;
    const char* tituloDelPremio;
};

constexpr Oferta kPergamino{
    &Registro::pcv1, &Registro::pistas, "rollopista.png", {39.6, 50}, "PISTA AGREGADA"};
constexpr Oferta kPluma{
    &Registro::pcv2, &Registro::pistasletra, "plumaletra.png", {45, 43}, "PISTA AGREGADA!"};

int progresoDe(const App& app, const Oferta& oferta) {
    return (app.Game.*oferta.progreso).value_or(0);
}

std::string porcentaje(const App& app, const Oferta& oferta) {
    return std::to_string(progresoDe(app, oferta)) + "%";
}

void recompensa(App& app, const Oferta& oferta, bool visto) {
    const auto avisa = [&](const char* titulo, const char* texto) {
        app.plataforma.system.alert(titulo, texto, "OK");
    };
    // Without a full view it returns before the draw, so the progress stays as it was.
    if (!visto) {
        avisa("Tuvimos un error, buscando el video publicitario.",
              "No hemos podido recompensarte, intenta nuevamente más tarde.");
        return;
    }
    const int progreso = progresoDe(app, oferta) + app.random.between(25, 50);
    if (progreso >= kMeta) {
        // Starts again from 0 and drops the surplus: 80 plus a draw of 30 makes 110, which pays
        // one hint and leaves 0%, not 10%.
        app.Game.*oferta.progreso = 0;
        ++(app.Game.*oferta.premio);
        avisa(oferta.tituloDelPremio, "Recibiste tu recompensa\n1 pista adicional se te ha agregado!");
    } else {
        app.Game.*oferta.progreso = progreso;
        avisa("Cada video que ves te acerca Más!", "Cuando llegues al 100% Recibirás tu recompensa!");
    }
}

Group nueva(App& app, const Oferta& oferta, double base) {
    // Turns a progress that was never set into 0 and leaves any other as it is.
    app.Game.*oferta.progreso = progresoDe(app, oferta);

    const Group widget = app.stage.group();
    // The offset goes on the inner group, which leaves the outer one's x free for the caller to
    // move.
    const Group partes = widget.group({app.centro.x, base + 110});
    ui::resplandor(app, partes, {.at = {0, 8}, .escala = 0.26});
    partes.image({.file = "youtube.png", .size = {28, 21}, .at = {-21, 4}, .rotation = -10});
    const Image icono = partes.image({.file = oferta.icono, .size = oferta.size, .at = {7, 4}});
    partes.image({.file = "botones/portador1.png", .size = {36, 18}, .at = {7, 24}});
    const Text progreso = partes.text({.text = porcentaje(app, oferta),
                                       .font = fuente,
                                       .size = 10,
                                       .at = {7, 24},
                                       .color = kBlack,
                                       .embossed = true});

    const auto alTerminar = [&app, oferta, progreso](bool visto) {
        // The record must change first, or the label would show the old percentage.
        recompensa(app, oferta, visto);
        progreso.setText(porcentaje(app, oferta));
    };
    ui::pulsable(
        app, icono, [&app, alTerminar] { app.MASTER.anuncios.Video(alTerminar); }, ui::kInerte);
    return widget;
}

}  // namespace

Group newBombillo(App& app, double base) {
    return nueva(app, kPergamino, base);
}

Group newLetra(App& app, double base) {
    return nueva(app, kPluma, base);
}

}  // namespace progression::ofertasyrecompensas
