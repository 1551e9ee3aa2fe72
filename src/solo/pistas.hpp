// The two hints of a board: the scroll, which shows the definition, and the quill, which gives a letter.
#pragma once

#include <optional>

#include "shell/app.hpp"
#include "solo/adivinanza.hpp"

namespace solo {

using namespace shell::vocabulario;

// A scroll is paid for the first time that it is opened, and is free from then on.
class PagoDePista {
public:
    // Whether the definition may open.
    bool cobra(Registro& Game);

private:
    bool diopista_ = false;
};

struct AspectoDePista {
    Vec at;  // the holder's centre; the picture and the count stand on it
    Color color = grey(0.2);
    double escala = 1;
};

// The scroll with its count. `alAbrir` runs when the definition has been paid for; else a box says why not.
Group ponPergamino(App& app, const Group& padre, AspectoDePista aspecto, Callback alAbrir);

class Pluma {
public:
    Pluma(App& app, const Group& padre, AspectoDePista aspecto, Callback alPulsar);

    const Group& grupo() const { return grupo_; }

    // Whether the player has a quill left; if not, a box says so.
    bool quedan() const;
    // Spends one on a hidden tile drawn at random, and gives the key to press. Nothing hidden costs nothing.
    std::optional<char32_t> gasta(const Adivinanza& adivinanza) const;

    // The picture of the boxes that speak of quills.
    static Estampa estampa() { return {"plumaletra.png", {45, 43}}; }

private:
    App& app_;
    Group grupo_;
    Text cuenta_;
};

}  // namespace solo
