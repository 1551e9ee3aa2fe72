/*
 * Wires the shared services to the one App and forwards calls to them. App's platform is
 * dereferenced while Master is being built, so it has to be ready before.
 */
#include "shell/master.hpp"

#include "shell/app.hpp"

namespace shell {

Master::Master(App& app)
    : Sonidos(*app.plataforma.audio, app.plataforma.console, app.Game),
      fotos(app.plataforma),
      anuncios(app),
      app_(app),
      espera_(app),
      menu_(app) {}

Group Master::mensaje(const Mensaje& contenido) const {
    return shell::mensaje(app_, contenido);
}

void Master::hold() {
    app_.log("LLAMARON A QUITAR LA ESPERA");
    espera_.hold();
}

// The request outlives this call, so both callbacks are copied into it. The chosen one is called
// unchecked: neither may be empty.
void Master::internet(Callback enLinea, Callback sinLinea) const {
    app_.plataforma.web->send({.url = app_.plataforma.settings.webUrl + "/vorta/fecha.php", .timeout = 5s},
                              [&app = app_, enLinea, sinLinea](const platform::WebEvent& evento) {
                                  app.log(evento.error ? "no hay internet" : " hay internet");
                                  (evento.error ? sinLinea : enLinea)();
                              });
}

}  // namespace shell
