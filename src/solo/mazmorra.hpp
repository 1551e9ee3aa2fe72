// The dungeon behind the knights, and the opening of its gate onto the arena.
#pragma once

#include "shell/app.hpp"

namespace solo {

using namespace shell::vocabulario;

inline constexpr const char* kNiebla = "calabozo/NEBLINA2.png";

// Its timers call back into it, so it belongs to the screen that owns `grupo`. It runs on the manager.
class Mazmorra {
public:
    Mazmorra(App& app, const Group& grupo);
    Mazmorra(const Mazmorra&) = delete;

    // The still fog at the screen's foot, in front of all that has been built so far.
    void ponNieblaBaja();
    // Up to the gate, through it and into the sun, in 2500 ms.
    void abre(Callback alTerminar);

private:
    void ponLampara();
    void ponNieblaErrante();
    void emborrona(bool borroso) const;
    void acerca();
    void tapaSuelo() const;
    void ponCielo();
    void subeRastrillo();
    void amanece();
    void abreHoja(const char* imagen, double lado, const Corners& abierta) const;

    App& app_;
    const Group grupo_;
    const double sobra_ = app_.H - 480;
    Image puerta_;
    Image rastrillo_;
    Image porton_;
    Image muro_;
    Group lamparas_;
    Image nieblaErrante_;
    Group nieblaBaja_;
    Image cielo_;
    Image nubes_;
};

}  // namespace solo
