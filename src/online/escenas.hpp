// The online mode's sequence of screens, all built in one group.
#pragma once

#include "online/M/animacionpartida.hpp"
#include "online/M/antesala.hpp"
#include "online/M/finalpartida.hpp"
#include "online/M/lobbymultijugador.hpp"
#include "online/M/partida.hpp"
#include "online/M/tecladoyletras.hpp"
#include "online/sesion.hpp"

namespace online {

// What the screens ask of the rest of the controller.
struct Ordenes {
    Callback alLobby;  // a box that ends a match has been closed
    Callback buscapartida;
    std::function<void(const shell::FilaAmigo&)> JuegaConAmigo;
    Callback cancela;
    Callback alAbrirTablero;
    AvisosDelTablero tablero;
    AvisosDelFinal resultado;
};

// Builds the screens that it is told to. The state of the match is the session's, and only read here.
class Escenas {
public:
    Escenas(App& app, Sesion& sesion, Ordenes ordenes);

    // The way in from the main menu, which moves its own scenery.
    void abre();
    void ENTRALOBBY();
    void ENTRAPARTIDA();
    // The card, which opens the match's own screens when it has counted down.
    void PREVIEWPARTIDA();

    // Removes every screen, popup and invitation banner of the mode.
    void LimpiaGrupo();
    // Closes whatever else the game is showing, so that a match can begin from any screen.
    void tomaLaPantalla();

    // A box that ends a match; closing it leads to the lobby.
    Group despide(shell::Mensaje mensaje);
    // Keeps an invitation's banner in view until the mode's screen changes.
    void ponAlerta(const Group& alerta);
    // Tells the waiting room's status, if it is open.
    void actualizaTexto(const std::string& texto, bool cancelaAviso = false) const;
    // Leaves the result screen, if it is open, with LOBBY alone.
    void ocultaRevancha() const;

    // Each is null unless its screen is open.
    Lobby* lobby() const { return dentro_ ? lobby_.get() : nullptr; }
    Cabecera* cipartida() const { return cipartida_.get(); }
    TecladoYLetras* ci() const { return ci_.get(); }
    AnimacionPartida* animacion() const { return animacion_.get(); }
    FinalPartida* resultado() const { return resultado_.get(); }
    bool lobbydesplegado() const { return lobby() != nullptr; }

private:
    void ponLobby();
    void CIERRA();
    void PARTIDA();
    void TECLADOYLETRAS();
    void ANIMACIONPARTIDA();
    void FINALPARTIDA(Resultado resultado, const PiezasDispositivo& piezasOponente,
                      const PiezasDispositivo& piezasPropias);
    bool sonamigos() const;

    App& app_;
    Sesion& sesion_;
    const Ordenes ordenes_;

    const Group grupo_ = app_.stage.group();
    const Group despedidas_ = app_.stage.group();
    const Group alertas_ = app_.stage.group();
    bool dentro_ = false;  // whether the mode has the screen
    DatosPartida jugada_;  // the match on the board, which the result screen tells of

    Owned<Lobby> lobby_;
    Owned<Antesala> antesala_;
    Owned<Cabecera> cipartida_;
    Owned<TecladoYLetras> ci_;
    Owned<AnimacionPartida> animacion_;
    Owned<FinalPartida> resultado_;
};

}  // namespace online
