// The second generation's real-time service. A match is arranged in private messages and played in a chat
// room of its own; there is no keep-alive, since the chat server reports who leaves the room.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "legacy/segunda/trato.hpp"
#include "social/notificaciones.hpp"

namespace legacy::segunda {

enum class EstatusJuego { EnLobby = 0, EnPartida = 1, Finalizada = 2, EsperandoAmigo = 4 };

enum class Evento {
    SinOponente = -1,  // nobody was waiting, so this player now waits to be found
    Empieza = 1,
    OponenteAbandono = 5,
    OponenteSeFue = 6,  // after the match was decided, or by declining it
    Mori = 7,           // the opponent left after declaring this side gone
    Aceptada = 8,
    Despeja = 9,
};

// What the service tells its hub. A player's own moves come back through the room like the opponent's.
struct AvisosDelServicio {
    std::function<void(bool conectado)> callback;  // after every connection, and every error of the chat
    std::function<void(Evento)> multiplayerCallback;
    std::function<void(const online::PaqueteJugada&, online::Lado quien)> jugada;
    std::function<void(online::Lado quien)> rendicion;
};

// It listens to the chat for the rest of the run.
class Servicio {
public:
    Servicio(App& app, platform::Chat& chat, social::Notificaciones& notificaciones,
             AvisosDelServicio avisos);
    Servicio(const Servicio&) = delete;

    void conecta() { chat_.connect(yo()); }
    bool conectado() const { return !chat_.id().empty(); }

    void buscapartida();
    // Withdraws the search at the game server.
    void purgapartida();
    void retaamigo(const shell::FilaAmigo& amigo);
    // Ends whatever match there was; its room is left a second later.
    void entralobby();

    // To everybody in the room.
    void enviamensaje(const common::Paquete& paquete);
    void envianubecita(const online::Nubecita& nubecita) { enviamensaje(online::paqueteDe(nubecita)); }

    // The match that was arranged last.
    online::partidaDAT partida() const { return {trato_.partida, trato_.oponente, misDatos()}; }

    EstatusJuego estatusjuego = EstatusJuego::EnLobby;

private:
    enum class Busqueda {
        Ninguna,
        Abierta,
        Retirada,  // a moment ago, so a finder may have taken it up already
    };

    std::string yo() const { return app_.Game.idusuario.value_or(""); }
    online::DatosJugador misDatos() const;
    void susurra(const std::string& idmultiplayer, const common::Paquete& paquete);
    void susurra(const common::Paquete& paquete) { susurra(trato_.oponente.idmultiplayer, paquete); }
    void muestraNubecita(const online::Nubecita& nubecita, bool propio);

    void alConectar();
    void callbackinterno(const platform::WebEvent& evento);
    // A deal is taken up without asking the player, so it must be one that he has searched for.
    bool admiteTrato() const { return busqueda_ != Busqueda::Ninguna; }
    void olvidaBusqueda();
    void adopta(Trato trato, std::optional<online::Codigo> esperado);
    void alSusurro(const platform::ChatMessage& mensaje);
    void respondeAlTrato(const Trato& trato);
    void muestraInvitacion(const Trato& trato);
    void acepta(const Trato& trato);
    void alResponder(online::Codigo codigo, const common::Paquete& paquete,
                     const platform::ChatPeer& remitente);
    // Whether that is the step that was expected; then it is expected no more.
    bool tocaba(online::Codigo paso);
    void devuelvomisdatos(const common::Paquete& paquete, const platform::ChatPeer& remitente);
    void iniciarpartida();
    void devuelvominombre(const common::Paquete& paquete);
    void nopuedojugarahora();
    void empieza();

    void entraEnLaSala();
    void alContar(const std::vector<platform::ChatPeer>& clientes, int total);
    void alMensaje(const platform::ChatMessage& mensaje);
    void alSalir(const platform::ChatPeer& cliente, const std::string& sala);
    void regresaLobby();

    App& app_;
    platform::Chat& chat_;
    social::Notificaciones& notificaciones_;
    AvisosDelServicio avisos_;

    Trato trato_;
    // The opponent's next step in arranging it. Each counts once, so none can start a match over.
    std::optional<online::Codigo> esperado_;
    Busqueda busqueda_ = Busqueda::Ninguna;
    Timer finDeBusqueda_;
    std::string actualroom_;
    Timer vueltaAlLobby_;
    bool controlsalidaoponente_ = false;
    bool muerto_ = false;
};

}  // namespace legacy::segunda
