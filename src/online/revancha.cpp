#include "online/revancha.hpp"

#include "online/apuestas.hpp"
#include "online/reparto.hpp"

namespace online {
namespace {

constexpr Millis kEsperaDelReparto = 15s;

}  // namespace

void Revancha::NoSolicitoRevancha() const {
    app_.log("ESTO ES LO QUE ESTA PASANDO:");
    ocurre_(DejaResultado{});
}

void Revancha::tiraRevancha() const {
    app_.manager.cancelAll();
    const partidaDAT& data = sesion_.data();
    DatosPartida siguiente = data.partida;
    siguiente.turno = data.empiezoYo() ? data.oponente.usuario : data.yo.usuario;
    // Both players have checked their coins against the last bet, and the opponent takes no higher one.
    siguiente.apuesta = common::apuestaDeRevancha(siguiente.apuesta, apuestaseleccionada(app_.Game).coronas);
    siguiente.resultado.reset();

    repartePalabra(app_, siguiente, [this](const DatosPartida& partida) {
        ocurre_(Repartida{.partida = partida, .yo = sesion_.misDatos()});
    });
}

void Revancha::aguardaReparto(int vez) const {
    app_.plain.after(kEsperaDelReparto, [ocurre = ocurre_, vez] { ocurre(SinReparto{.vez = vez}); });
}

}  // namespace online
