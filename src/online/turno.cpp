#include "online/turno.hpp"

namespace online {
namespace {

using Paso = Turno::Paso;
using Razon = PaqueteJugada::Razon;
using Efectos = std::vector<EfectoDelTurno>;

// Back to nothing, over that player's photo.
void reinicia(Turno& turno, Lado lado) {
    turno.reloj = lado;
    turno.segundos = 0;
}

// The keyboard locks at once, but the turn changes only with the echo.
void pasa(Turno& turno, Razon razon, Efectos& efectos) {
    if (turno.paso == Paso::Esperando) return;
    turno.paso = Paso::Pasando;
    efectos.emplace_back(tablero::Juega{{razon}});
}

// A hit keeps the turn and gives it its whole time again; the last tile wins.
void cuenta(Turno& turno, int encontradas, Efectos& efectos) {
    efectos.emplace_back(tablero::Suena{Sonido::LetraCorrecta});
    reinicia(turno, Lado::Yo);
    if (encontradas < turno.adivinanza.total()) {
        efectos.emplace_back(tablero::Juega{{Razon::Encontro, encontradas}});
        return;
    }
    turno.paso = Paso::Terminado;
    efectos.emplace_back(tablero::QuitaMandos{});
    efectos.emplace_back(tablero::Juega{{Razon::Ganador}});
}

void pulsa(Turno& turno, const turno::Pulsa& pulsacion, Efectos& efectos) {
    if (turno.paso != Paso::Jugando) return;
    if (pulsacion.pluma) ++turno.plumas;
    int encontradas = turno.adivinanza.encontradas();
    const std::optional<solo::Jugada> jugada = turno.adivinanza.pulsa(pulsacion.tecla);
    if (!jugada) return;

    efectos.emplace_back(tablero::Marca{.tecla = pulsacion.tecla, .acierto = jugada->acierto()});
    if (!jugada->acierto()) {
        reinicia(turno, Lado::Oponente);
        return pasa(turno, Razon::Fallo, efectos);
    }
    if (pulsacion.pluma && jugada->primera) efectos.emplace_back(tablero::Resalta{*jugada->primera});
    for (const int ficha : jugada->fichas) {
        efectos.emplace_back(tablero::Revela{ficha});
        cuenta(turno, ++encontradas, efectos);
    }
}

void en(Turno& turno, const turno::TuTurno& evento, Efectos& efectos) {
    if (turno.paso == Paso::Terminado) return;
    turno.paso = Paso::Jugando;
    reinicia(turno, Lado::Yo);
    // Each player's own tiles are uncovered only by his own keys, so the first one is hidden at his first
    // turn.
    if (evento.conLetra && turno.adivinanza.total() > 0)
        pulsa(turno, {.tecla = turno.adivinanza.teclaDeFicha(0)}, efectos);
}

void en(Turno& turno, const turno::Espera&, Efectos&) {
    if (turno.paso == Paso::Terminado) return;
    turno.paso = Paso::Esperando;
    reinicia(turno, Lado::Oponente);
}

void en(Turno& turno, const turno::OponenteEncontro& evento, Efectos&) {
    turno.suyas = evento.letras;
    reinicia(turno, Lado::Oponente);
}

void en(Turno& turno, const turno::Pulsa& evento, Efectos& efectos) {
    pulsa(turno, evento, efectos);
}

// Both clocks run in every state; only the side whose turn it is reports that its time is up, and again at
// every further turn of the clock until the echo comes.
void en(Turno& turno, const turno::Segundo&, Efectos& efectos) {
    if (turno.paso == Paso::Terminado) return;
    ++turno.segundos;
    if (turno.segundos == common::kSegundoDeAviso) efectos.emplace_back(tablero::Suena{Sonido::Reloj});
    if (turno.segundos < common::kSegundosDeTurno) return;
    reinicia(turno, contrario(turno.reloj));
    pasa(turno, Razon::Tiempo, efectos);
}

void en(Turno& turno, const turno::PidePluma& evento, Efectos& efectos) {
    if (turno.limiteDePlumas && turno.plumas >= *turno.limiteDePlumas) {
        efectos.emplace_back(tablero::AvisoDePluma{tablero::AvisoDePluma::Por::Limite});
        return;
    }
    if (!evento.quedan) return;
    if (turno.paso != Paso::Jugando) {
        efectos.emplace_back(tablero::AvisoDePluma{tablero::AvisoDePluma::Por::Turno});
        return;
    }
    efectos.emplace_back(tablero::GastaPluma{});
}

}  // namespace

PasoDelTurno juega(Turno turno, const EventoDelTurno& evento) {
    Efectos efectos;
    std::visit([&turno, &efectos](const auto& cual) { en(turno, cual, efectos); }, evento);
    return {.turno = std::move(turno), .efectos = std::move(efectos)};
}

}  // namespace online
