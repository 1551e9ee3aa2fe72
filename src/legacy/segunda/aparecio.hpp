// The second generation's match screen: the card, then the top row and the buttons around the board.
#pragma once

#include <functional>
#include <optional>

#include "common/paquete.hpp"
#include "legacy/segunda/AnimaOnline.hpp"
#include "legacy/tecladoyletras.hpp"
#include "online/M/marcador.hpp"

namespace legacy::segunda {

// The last two may remove the screen.
struct AvisosDeAparecio {
    std::function<void(const common::Paquete&)> enviamensaje;  // to the match's room
    std::function<void(const online::Nubecita&)> envianubecita;
    Callback merindo;  // the room has been told by then
    Callback sale;     // from the results panel
};

class Aparecio {
public:
    Aparecio(App& app, const Group& grupo, const Group& escena, online::partidaDAT data,
             AvisosDeAparecio avisos);

    // Whether the card has given way to the board.
    bool empezada() const { return marcador_.has_value(); }

    // A move that has come from the room. The player's own show only once they have come back this way.
    void Com(const online::PaqueteJugada& jugada, online::Lado quien);
    // Takes the surrender and the messages away, and leaves the turn banner as it is.
    void TerminaAqui();

private:
    void empieza();
    void ponBotones();
    void meRindo() const;
    void avanza(online::Lado quien, int encontradas);

    App& app_;
    Group grupo_;
    online::partidaDAT data_;
    AvisosDeAparecio avisos_;
    int total_;
    Owned<AnimaOnline> animacion_;
    std::optional<online::Marcador> marcador_;
    tecladoyletras::Tablero<tecladoyletras::Orden> tablero_;
    Group botones_;
    bool partidaterminada_ = false;
};

namespace aparecio {
// The two devices go into `escena`, which lies under `padre`.
Owned<Aparecio> nuevo(App& app, const Group& padre, const Group& escena, const online::partidaDAT& data,
                      AvisosDeAparecio avisos);
}  // namespace aparecio

}  // namespace legacy::segunda
