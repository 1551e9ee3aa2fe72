#include "online/M/reloj_de_turno.hpp"

#include "shell/espera.hpp"

namespace online {
namespace {

constexpr double kLado = 44;
constexpr Color kColorDeEsfera{0.3, 0.38, 0.6};

}  // namespace

RelojDeTurno::RelojDeTurno(const Group& padre, SitiosDelReloj sitios)
    : sitios_(sitios), esfera_(padre.group(sitios.oponente)) {
    // The face is the empty dial itself, so that the photo shows through its middle.
    for (const Image& hueco : shell::segmentosDeReloj(esfera_, {}, kLado)) {
        hueco.setColor(kColorDeEsfera);
        hueco.setAlpha(1);
    }
    segmentos_ = shell::segmentosDeReloj(esfera_, {}, kLado);
}

void RelojDeTurno::muestra(Lado lado, int segundos) const {
    esfera_.setPosition(lado == Lado::Yo ? sitios_.propio : sitios_.oponente);
    for (std::size_t i = 0; i < segmentos_.size(); ++i) {
        const double alpha = static_cast<int>(i) < segundos ? 1 : 0;
        if (segmentos_[i].alpha() != alpha) segmentos_[i].setAlpha(alpha);
    }
}

}  // namespace online
