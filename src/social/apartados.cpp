/*
 * Shows on a parchment the players that have been blocked or silenced, and undoes either with a
 * tap. One routine, `abre`, serves both lists; a constant `Lista` gives it the texts, the
 * measures, the request for the players and the call that frees one. Title and button go up at
 * once, and the server's answer adds the rows or a line that says why there are none. A successful
 * undo closes the whole parchment and not just a row, so the next opening asks the server afresh.
 */
#include "social/apartados.hpp"

#include "social/acciones.hpp"
#include "social/adornos.hpp"
#include "social/textos.hpp"

namespace social {
namespace {

using shell::FilaUsuario, shell::OyenteDeExito, shell::ServerManager;

// All in which the two lists differ. Places are from the screen's centre.
struct Lista {
    const char* titulo;
    const char* error;
    const char* vacia;
    const char* pista;
    double anchoDeFila;
    // The right edge of the name, whose box is 90 wide. With 51 it begins at -39, just clear of
    // the picture's frame, which ends at -60 + 17.34 = -42.66.
    double finDelNombre;
    double xDeFoto;
    double anchoDeBoton;
    // A pointer to a member of `ServerManager`, which `abre` calls on the app's own instance.
    void (ServerManager::*pide)(shell::Oyente<std::vector<FilaUsuario>>);
    void (*deshaz)(App&, const std::string& id, OyenteDeExito);
    Desenlace desenlace;
};

constexpr Lista kBloqueados{
    .titulo = "Usuarios Bloqueados",
    .error =
        "Error, no pudimos obtener la lista de usuarios que has bloqueado, verifica por favor más tarde...",
    .vacia = "¡NO TIENES JUGADORES BLOQUEADOS!",
    .pista = "¡Presiona su nombre para Desbloquear!",
    .anchoDeFila = 113.05,
    .finDelNombre = 51,
    .xDeFoto = -60,
    .anchoDeBoton = 91.58,
    .pide = &ServerManager::GetBloqueados,
    .deshaz = [](App& app, const std::string& id,
                 OyenteDeExito oyente) { app.servermanager.BloqueaUsuario(id, false, std::move(oyente)); },
    .desenlace = kDesbloqueado};

// Its `deshaz` goes through `silencia`, which also brings the record into line once the server has
// agreed; lifting a block calls the server directly.
constexpr Lista kSilenciados{
    .titulo = "Usuarios Silenciados",
    .error =
        "Error, no pudimos obtener la lista de usuarios que has silenciado, verifica por favor más tarde...",
    .vacia = "¡NO TIENES JUGADORES SILENCIADOS!",
    .pista = "¡Presiona su nombre para quita silencio!",
    .anchoDeFila = 161.5,
    .finDelNombre = 45,
    .xDeFoto = -70,
    .anchoDeBoton = 120.5,
    .pide = &ServerManager::GetSilenciados,
    .deshaz = [](App& app, const std::string& id,
                 OyenteDeExito oyente) { silencia(app, id, false, std::move(oyente)); },
    .desenlace = {"Usuario Activado",
                  "Notificaciones activadas satisfactoriamente\nSi deseas puedes volver a silenciarlo al "
                  "abrir su perfil.",
                  "No pudimos activar notificaciones de este jugador, favor intenta más tarde!"}};

// Half of 296.4 above the centre, or -148.2; the title then stands at -126.2 and the hint at
// -112.2.
constexpr double kTecho = -kPapiro.h / 2;
constexpr double kPaso = 42;
constexpr int kFilasALaVista = 5;

void ponEstado(const Group& pergamino, const char* texto) {
    pergamino.text(
        {.text = texto, .font = fuente, .size = 10, .color = kRojoOscuro, .box = {180, 80}, .middle = true});
}

void ponFila(App& app, const Group& fila, const FilaUsuario& usuario, const Lista& lista) {
    fila.image({.file = kBanda, .size = {lista.anchoDeFila, 24.85}});
    fila.text({.text = nombreLegible(usuario.nombre),
               .font = fuente,
               .size = 10,
               .at = {lista.finDelNombre, 0},
               .anchor = kRight,
               .color = grey(0.2),
               .box = {90, 22},
               .align = Align::Right,
               .middle = true,
               .embossed = true});
    fila.image({.file = "botoninvitar.png", .size = {34.68, 34.68}, .at = {lista.xDeFoto, 0}});
    app.MASTER.fotos.pon(fila, {.id = usuario.idlogueo, .lado = 30, .at = {lista.xDeFoto, 0}});
}

void ponFilas(App& app, const Group& pergamino, const std::vector<FilaUsuario>& usuarios,
              const Lista& lista) {
    pergamino.text({.text = lista.pista, .font = fuente, .size = 7, .at = {0, kTecho + 36}});

    // A little taller than its rows, so that a sixth peeps out and tells that the list scrolls.
    const Size ventana{kPapiro.w, kPaso * kFilasALaVista + 12};
    const Group filas =
        pergamino
            .scrollView(
                {.topLeft = {-ventana.w / 2, -kPaso * kFilasALaVista / 2}, .size = ventana, .padding = 4})
            .content();
    // Rows are placed by their middle, from the top left corner of the content: the first at y =
    // 21, the next at 63.
    double y = kPaso / 2;
    for (const FilaUsuario& usuario : usuarios) {
        const Group fila = filas.group({ventana.w / 2, y});
        ponFila(app, fila, usuario, lista);
        // The id is copied because `usuarios` belongs to the reply and need not last until a tap.
        // `lista` can be held by reference only because both lists are constants that live as long
        // as the program.
        const auto deshaz = [&app, &lista, pergamino, id = usuario.idlogueo] {
            lista.deshaz(app, id, informa(app, pergamino, lista.desenlace));
        };
        ui::pulsable(app, fila, deshaz, kCreceMudo);
        y += kPaso;
    }
}

void abre(App& app, const Group& popup, const Lista& lista) {
    const Group pergamino = abrePergamino(app, popup);
    pergamino.text(
        {.text = lista.titulo, .font = fuente, .size = 13, .at = {0, kTecho + 22}, .embossed = true});
    // This button can remove the parchment before the server answers, hence the `guard` around the
    // listener below.
    ui::boton(app, pergamino,
              {.imagen = "botones/botonmarron.png",
               .size = {lista.anchoDeBoton, 23.56},
               .at = {0, kPapiro.h / 2 - 17},
               .etiqueta = {"Está Bien!"},
               .tacto = ui::kMudo},
              [pergamino] { pergamino.remove(); });

    (app.servermanager.*lista.pide)(pergamino.guard([&app, &lista, pergamino](const auto& respuesta) {
        // No data means that the request failed, while an empty list is a good answer with nobody
        // in it, so each has its own text.
        if (!respuesta.datos) return ponEstado(pergamino, lista.error);
        if (respuesta.datos->empty()) return ponEstado(pergamino, lista.vacia);
        ponFilas(app, pergamino, *respuesta.datos, lista);
    }));
}

}  // namespace

void abreBloqueados(App& app, const Group& popup) {
    abre(app, popup, kBloqueados);
}

void abreSilenciados(App& app, const Group& popup) {
    abre(app, popup, kSilenciados);
}

}  // namespace social
