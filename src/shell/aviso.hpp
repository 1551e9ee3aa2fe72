// The toast that announces a push notification.
#pragma once

#include "ui/lienzo.hpp"

namespace shell {

struct App;

// Above what is on the screen now; it goes by itself four seconds later.
ui::Group AvisaNuevoMensaje(const App& app);

}  // namespace shell
