/*
 * Runs one advert at a time: a request stores its callback and calls `load`, the `Loaded` event
 * shows the advert, and a closing or failing event hands true or false to the callback. `inicia`
 * registers the listener that drives all this, so it has to run before any request.
 */
#include "shell/anuncios.hpp"

#include <utility>

#include "shell/app.hpp"

namespace shell {
namespace {

constexpr int kVideosPorArranque = 4;
constexpr int kSilencioTrasAnuncio = -30;

}  // namespace

void Anuncios::inicia() {
    app_.plataforma.adverts.init(app_.plataforma.settings.advertKey,
                                 [this](const auto& evento) { atiende(evento); });
}

void Anuncios::Video(AlTerminar callback) {
    // Counted on request, so an advert that then fails still uses up one of the four.
    if (videos_ < kVideosPorArranque) {
        ++videos_;
        return interstitial(std::move(callback));
    }
    app_.MASTER.CONTEOBARBARO = kSilencioTrasAnuncio;
    app_.MASTER.mensaje(
        {.titulo = "Ooops!",
         .cuerpo = "Tal parece que agotaste tus videos gratuitos para obtener pistas \n\nVuelve pronto!",
         .etiqueta1 = "Está Bien!",
         .imagen = Gesto::Gritando});
}

void Anuncios::interstitial(AlTerminar callback) {
    app_.MASTER.CONTEOBARBARO = kSilencioTrasAnuncio;
    funcionbackvideo_ = std::move(callback);
    app_.plataforma.adverts.load();
}

void Anuncios::atiende(const platform::AdvertEvent& evento) {
    using enum platform::AdvertEvent::Kind;
    switch (evento.kind) {
        case Init: return app_.log(evento.error ? "anuncios: error true" : "anuncios: error false");
        case Loaded: return app_.plataforma.adverts.show();
        case Hidden:
        case PlaybackEnded: return termina(true);
        case Failed: return termina(false);
    }
}

void Anuncios::termina(bool visto) {
    // The callback is moved out before it runs. A second closing event then finds an empty
    // function and does nothing, and a callback that asks for another advert does not have its new
    // callback wiped.
    if (const AlTerminar callback = std::exchange(funcionbackvideo_, {})) callback(visto);
}

}  // namespace shell
