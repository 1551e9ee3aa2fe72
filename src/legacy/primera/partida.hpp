// The first generation's match screen: the top row, the board and the hint button.
#pragma once

#include "legacy/primera/servidor.hpp"
#include "legacy/tecladoyletras.hpp"
#include "online/M/marcador.hpp"

namespace legacy::primera {

class Partida {
public:
    using AlTerminar = std::function<void(online::Resultado)>;

    // It starts on the player's turn. `alTerminar` runs once, as the screen starts to fade away.
    Partida(App& app, const Group& grupo, const std::string& oponente, const common::EntradaPalabra& palabra,
            AlTerminar alTerminar);

    // What the opponent has done.
    void aplica(const AvisoPartida& aviso);

private:
    void alEvento(const tecladoyletras::Evento& evento);
    void daElTurno(online::Lado juega);
    void termina(online::Resultado resultado);
    void ponBotonDePista(const std::string& pista);
    void abrePista(const std::string& pista);

    App& app_;
    Group grupo_;
    AlTerminar alTerminar_;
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
