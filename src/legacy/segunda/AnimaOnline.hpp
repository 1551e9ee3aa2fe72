// The second generation's two devices. Each blade sinks with its own player's tiles, and falls on whoever
// completes the word; the outcome and the results follow.
#pragma once

#include <string>

#include "legacy/segunda/trato.hpp"
#include "online/M/dispositivos.hpp"

namespace legacy::segunda {

struct ConfiguracionDeAnimacion {
    std::string word = "PALABRA";
    std::string definicion = "Aquí aparece la definición de la palabra.";
    online::Atuendo oponente = kAtuendoSupuesto;
};

class AnimaOnline {
public:
    // The devices go into a new group of `fondo`, and the ending into `frente`. The results panel's buttons
    // remove the ending, and call `alSalir`.
    static Owned<AnimaOnline> nuevo(App& app, const Group& fondo, const Group& frente,
                                    ConfiguracionDeAnimacion configuracion, Callback alSalir = {});

    AnimaOnline(App& app, const Group& escena, const Group& frente, ConfiguracionDeAnimacion configuracion,
                Callback alSalir);

    // Moves a blade, or plays the ending; it ends only once.
    void Update(const online::AvancePartida& avance);

private:
    void ejecuta(online::Resultado resultado);
    void ponLetrero(online::Resultado resultado) const;
    void ponResultados(online::Resultado resultado) const;

    App& app_;
    Group escena_;
    Group frente_;
    ConfiguracionDeAnimacion configuracion_;
    Callback alSalir_;
    online::PiezasDispositivo propias_;
    online::PiezasDispositivo ajenas_;
    Group grupo_;  // the ending, which slides up to show the results
    bool terminada_ = false;
};

}  // namespace legacy::segunda
