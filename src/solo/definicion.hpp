// The popup that shows a word's definition with its answer masked.
#pragma once

#include <string>
#include <string_view>

#include "shell/app.hpp"

namespace solo {

using namespace shell::vocabulario;

// Every occurrence of `respuesta`, exactly as it is written, becomes one star for each of its bytes.
std::string enmascara(std::string_view definicion, std::string_view respuesta);

// How far down its sheet a text starts: the shorter, the lower.
double bajadaDeTexto(std::string_view texto);

// An empty popup over a dark layer that takes every touch. It fades in as it slides down.
Group abreCortina(App& app, const Group& padre, double oscuridad);
// Takes it back up, and removes it.
void cierraCortina(App& app, const Group& cortina);

// The scroll with an already masked text, on top of `padre`.
Group abreDefinicion(App& app, const Group& padre, const std::string& texto);

}  // namespace solo
