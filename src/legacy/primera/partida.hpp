// The first generation's match screen: the top row, the board and the hint button.
#pragma once

#include "legacy/primera/servidor.hpp"
#include "legacy/tecladoyletras.hpp"
#include "online/M/marcador.hpp"

namespace legacy::primera {

class Partida {
public:
    using AlTerminar = std::function<void(online::Resultado)>;
    // Each of the player's moves, as the opponent is to hear of it.
    using AlJugar = std::function<void(AvisoPartida::Tipo, Cuenta)>;

    struct Avisos {
        AlTerminar alTerminar;  // runs once, as the screen starts to fade away
        AlJugar alJugar;
    };

    // Both start with the first letter given; then the player plays, unless the opponent begins.
    Partida(App& app, const Group& grupo, const OponenteEncontrado& oponente,
            const common::EntradaPalabra& palabra, Avisos avisos);

    bool terminada() const { return terminada_; }

    // What the opponent has done.
    void aplica(const AvisoPartida& aviso);
    // The opponent has gone, which leaves the match to the player.
    void terminaPorAbandono() { termina(online::Resultado::Victoria); }

private:
    void alEvento(const tecladoyletras::Evento& evento);
    void daElTurno(online::Lado juega);
    void termina(online::Resultado resultado);
    void ponBotonDePista(const std::string& pista);
    void abrePista(const std::string& pista);

    App& app_;
    Group grupo_;
    Avisos avisos_;
    Cuenta cuenta_;  // the player's own
    online::Marcador marcador_;
    tecladoyletras::Tablero<tecladoyletras::OrdenAntigua> tablero_;
    Group portapistas_;
    Text cuentaDePistas_;
    Group pista_;
    online::Lado juega_ = online::Lado::Yo;
    bool pistaDada_ = false;
    bool terminada_ = false;
};

}  // namespace legacy::primera
