// The client of the game server: one function a script.
//
// A listener is called once, and may find its screen gone: wrap it in the `guard` of the screen's group.
// A request that raises the wait clock takes it down again itself, just before its listener runs.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/query.hpp"
#include "platform/web.hpp"
#include "shell/respuestas.hpp"

namespace shell {

struct App;

template <class T>
struct Respuesta {
    bool error = false;       // no reply, or one whose status is not 2xx
    std::optional<T> datos;   // nothing after an error, and for a reply that cannot be read
    bool otraCuenta = false;  // the error is that the device is signed in as somebody else
};

template <class T>
using Oyente = std::function<void(const Respuesta<T>&)>;
using OyenteDeExito = std::function<void(bool exito)>;

struct ParametrosLogin {
    std::string iddispositivo;
    std::optional<std::string> email;
    std::string nombre;
    bool sobreescribe = false;
    std::string idlogueo;
    std::optional<std::int64_t> otroxp;
};

// As its winner reports it.
struct ResultadoDePartida {
    std::string idjugador2;
    std::string nombre2;
    std::string idpartida;                // left out when empty
    std::optional<std::int64_t> apuesta;  // without one, the names are left out too
};

struct Premios {
    std::int64_t coronas = 0;
    int pistas = 0;
    int pistasletra = 0;
};

// The asking player is always the one that `Game` names.
class ServerManager {
public:
    explicit ServerManager(App& app) : app_(app) {}

    // The two uploads of the whole record.
    ParametrosLogin parametrosLogin(std::optional<std::int64_t> otroxp = {}) const;
    void login(const ParametrosLogin& parametros, Oyente<RespuestaLogin> oyente = {});
    void update(const ParametrosLogin& parametros);

    // Matches.
    void AnotaScoreMultiplayer(const ResultadoDePartida& resultado, Oyente<std::int64_t> afectados = {});
    void updateIdMultiplayer(const std::string& idmultiplayer);
    void ganadosyperdidos(const std::string& id1, const std::string& id2,
                          Oyente<std::vector<Historial>> oyente);
    void getPalabra(int categoria, Oyente<common::EntradaPalabra> oyente);

    // Friends and messages. With `idmensaje`, updateAmigos accepts that friend request.
    void updateAmigos(const std::string& amigos, const std::string& idmensaje = {},
                      OyenteDeExito oyente = {});
    void onlineAmigos(Oyente<RespuestaAmigos> oyente, bool reloj = true);
    void solicitudAmistad(const std::string& hacia, OyenteDeExito oyente);
    void getMensajes(Oyente<std::vector<MensajeBuzon>> oyente);
    void enviaMensaje(const MensajeBuzon& mensaje, OyenteDeExito oyente = {});
    void deleteNotificaciones(const std::string& idmensaje, OyenteDeExito oyente);
    void updatePreferencias();

    // Rankings and profiles.
    void updateLeaderboard(std::int64_t score, const std::string& idleaderboard = "solo");
    void getNewLeaderboard(const std::string& tipo, const std::string& modo, Oyente<Clasificacion> oyente);
    void getPerfil(const std::string& id, Oyente<PerfilJugador> oyente);
    void getPerfilPorId(const std::string& numero, Oyente<PerfilJugador> oyente);

    // Keeping other players away.
    void BloqueaUsuario(const std::string& hacia, bool decision, OyenteDeExito oyente);
    void SilencioNotificaciones(const std::string& hacia, bool decision, OyenteDeExito oyente);
    void ReportaUsuario(const std::string& hacia, const std::string& motivo, OyenteDeExito oyente);
    void GetBloqueados(Oyente<std::vector<FilaUsuario>> oyente);
    void GetSilenciados(Oyente<std::vector<FilaUsuario>> oyente);

    // The daily reward.
    void getReward(Oyente<RespuestaRecompensa> oyente);
    void setReward(std::int64_t reward, const Premios& premios, OyenteDeExito oyente);

    // For the few scripts that take no database name and no encoding: values are only made harmless.
    // Gives the address that it has asked.
    std::string directa(const std::string& script, const common::Query& valores, platform::Millis timeout,
                        platform::WebListener oyente = {}, platform::Method metodo = platform::Method::Post);

private:
    struct Peticion {
        std::string script;
        common::Query parametros;
        common::Query sinCodificar;
        bool reloj = false;
        platform::Millis timeout{5000};
    };

    std::string yo() const;
    std::string direccion(const Peticion& peticion) const;
    void pide(const Peticion& peticion, platform::WebListener oyente = {});
    void sube(const Peticion& peticion, platform::WebListener oyente);
    void envia(platform::WebRequest peticion, platform::WebListener oyente);
    void decide(const std::string& script, const std::string& hacia, bool decision, OyenteDeExito oyente);

    App& app_;
};

}  // namespace shell
