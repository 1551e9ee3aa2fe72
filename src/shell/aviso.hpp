// The toast that announces a push notification.
#pragma once

namespace shell {

struct App;

void AvisaNuevoMensaje(const App& app);

}  // namespace shell
