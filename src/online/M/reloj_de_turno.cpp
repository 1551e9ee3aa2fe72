#include "online/M/reloj_de_turno.hpp"

#include "common/reglas.hpp"
#include "shell/espera.hpp"

namespace online {
namespace {

constexpr double kLado = 44;
constexpr Color kColorDeEsfera{0.3, 0.38, 0.6};

}  // namespace

RelojDeTurno::RelojDeTurno(App& app, const Group& padre, SitiosDelReloj sitios, Callback alAgotarse)
    : app_(app), sitios_(sitios), alAgotarse_(std::move(alAgotarse)), esfera_(padre.group(sitios.oponente)) {
    // The face is the empty dial itself, so that the photo shows through its middle.
    for (const Image& hueco : shell::segmentosDeReloj(esfera_, {}, kLado)) {
        hueco.setColor(kColorDeEsfera);
        hueco.setAlpha(1);
    }
    segmentos_ = shell::segmentosDeReloj(esfera_, {}, kLado);
    segundero_ = app.manager.every(1000ms, esfera_, [this] { avanza(); });
}

void RelojDeTurno::reinicia(Lado lado) {
    lado_ = lado;
    segundos_ = 0;
    esfera_.setPosition(lado == Lado::Yo ? sitios_.propio : sitios_.oponente);
    for (const Image& segmento : segmentos_) segmento.setAlpha(0);
}

void RelojDeTurno::avanza() {
    segmentos_.at(static_cast<std::size_t>(segundos_++)).setAlpha(1);
    if (segundos_ == common::kSegundoDeAviso) app_.MASTER.suena(Sonido::Reloj);
    if (segundos_ < common::kSegundosDeTurno) return;
    reinicia(contrario(lado_));
    alAgotarse_();
}

}  // namespace online
