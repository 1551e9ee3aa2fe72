// The stage of a single player: the chosen face under the chosen device, one step closer with every miss.
#pragma once

#include <functional>
#include <vector>

#include "shell/app.hpp"
#include "ui/imagenes.hpp"

namespace solo {

using namespace shell::vocabulario;

struct AspectoDePatibulo {
    double base = 0;  // the y of the platform's centre; the face is 12 higher
    // How much lower every stage of the device hangs, where the platform stands lower than on 320 x 480.
    double descenso = 0;
    bool arena = true;
    double brazoDerechoCaido = 0;
    bool fundidosDelManager = false;  // a cancel-all stops the face and the arms as they fade in
};

struct Decapitacion {
    Millis grito;   // when the victim's animation takes the expression's place
    Millis suelta;  // when the blade starts to fall
    std::vector<Node> suelo;
    Callback alCortar;
    std::function<Node(const Group& padre, Vec at)> victima;  // empty: the usual scream
};

// Its timers call back into it, so it belongs to the screen that owns `padre`.
class Patibulo {
public:
    // Builds every piece, hidden, in a new group inside `padre`.
    Patibulo(App& app, const Group& padre, AspectoDePatibulo aspecto);
    Patibulo(const Patibulo&) = delete;

    const Group& grupo() const { return grupo_; }
    // In the stage's own group.
    Vec cara() const { return cara_.position(); }
    // The lowest that the face, the platform or the sand reach, in the group of `padre`.
    double pie() const { return grupo_.y() + cara().y + ui::kTamanoDeCara.h / 2; }

    // The step for miss 1 to 7. It cancels every transition of the manager first.
    void avanza(int fallos);
    // Drops the blade, and then the head and the arms onto the floor.
    void decapita(Decapitacion como);
    // Stops the physics; the pieces stay where they lie.
    void reposa() { fisica_.remove(); }

private:
    Image pieza(const std::string& imagen, Size size, Vec at) const;
    void aparece(const Node& pieza, Millis time) const;
    void gesticula(Gesto gesto);

    App& app_;
    AspectoDePatibulo aspecto_;
    Group grupo_;
    Image base_;
    std::vector<Image> arena_;
    Group patibulera_;
    Image cara_;
    Image brazoIzquierdo_;
    Image brazoDerecho_;
    Node gesto_;
    Node fisica_;
};

}  // namespace solo
