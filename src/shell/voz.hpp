// The idle voice: a heckler who calls out when the screen has not been touched for 21 to 31 seconds.
#pragma once

namespace shell {

struct App;

// Lays the watch layer above what exists now, and starts counting for the rest of the run.
void iniciaVozDeEspera(App& app);

}  // namespace shell
