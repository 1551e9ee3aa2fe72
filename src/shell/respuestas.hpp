// The game server's replies as plain values. A row that names no usable player is left out, and a number
// that is missing or unfit reads as zero unless its field is optional.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/palabras.hpp"

namespace shell {

struct FilaJugador {
    std::string idlogueo;
    std::optional<std::int64_t> idjugador;
    std::string nombre;
    std::optional<std::string> email;
    std::optional<std::int64_t> ganados;
    std::optional<std::int64_t> perdidos;
    std::optional<std::int64_t> coronas;
    std::string fecha;
    std::string file;  // the last uploaded record, for leeRegistro
};

struct RespuestaLogin {
    std::string proceso;
    std::optional<FilaJugador> jugador;
};

// A relation that the reply does not mention is neither true nor false.
struct PerfilJugador {
    std::optional<FilaJugador> jugador;
    std::optional<bool> sonamigos;
    std::optional<bool> silenciado;
    std::optional<bool> bloqueado;
};

struct FilaLider {
    std::string idlogueo;
    std::string nombre;
    std::string puntos = "0";  // a text, as a number's digits or as the server wrote it
};

struct Clasificacion {
    std::optional<std::vector<FilaLider>> leaderboard;
    std::optional<std::int64_t> miposicion;
};

struct MensajeBuzon {
    enum class Tipo { Otro = 0, AmigoConectado = 1, SolicitudDeAmistad = 2, SolicitudAceptada = 4 };

    std::string id;     // when sending: the message that is answered, if any
    std::string desde;  // "0" is the game itself
    std::string hacia;  // when sending: one id, or several joined by ","
    Tipo tipo = Tipo::Otro;
    std::string titulo;
    std::string cuerpo;
};

struct FilaAmigo {
    std::string idlogueo;
    std::string nombre;
    std::string fecha;
    std::int64_t ganados = 0;
    std::int64_t perdidos = 0;
    std::string pushtoken;
    std::string idmultiplayer;
    std::int64_t idjugador = 0;
    std::int64_t score = 0;
    bool enLinea = false;
};

struct RespuestaAmigos {
    std::optional<FilaJugador> midata;  // only its four numbers
    std::optional<std::vector<FilaAmigo>> data;
    std::string fechahoy;
};

struct JugadorEnEspera {
    std::string idpartida;
    std::string idjugador;
    std::string idmultiplayer;
    int categoria = 0;  // the one he asked for: a word list, or 0 or 100 for any
    std::int64_t ganados = 0;
    std::int64_t perdidos = 0;
    std::string push;
};

// Without a player found, the asker is now the one who waits.
struct RespuestaBuscaPartida {
    std::optional<JugadorEnEspera> hallado;
};

// Times are seconds since 1970.
struct RespuestaRecompensa {
    std::int64_t ahora = 0;
    std::int64_t horas = 0;  // the waiting period, in seconds
    bool happyhour = false;  // whether today is its day
    std::int64_t reward = 0;
};

struct FilaUsuario {
    std::string idlogueo;
    std::string nombre;
};

struct Historial {
    std::int64_t ganados = 0;
    std::int64_t perdidos = 0;
};

struct EstadoDelServicio {
    enum class Modo { Abierto, Apagado, EnMantenimiento };

    Modo multijugador = Modo::Abierto;
    bool actualiza = false;
};

// Each gives nothing for a text that is not JSON or lacks what the reply cannot do without.
std::optional<RespuestaLogin> leeLogin(std::string_view cuerpo);
std::optional<PerfilJugador> leePerfil(std::string_view cuerpo);
std::optional<Clasificacion> leeClasificacion(std::string_view cuerpo, std::string_view tipo);
std::optional<std::vector<MensajeBuzon>> leeMensajes(std::string_view cuerpo);
std::optional<RespuestaAmigos> leeAmigos(std::string_view cuerpo);
std::optional<RespuestaRecompensa> leeRecompensa(std::string_view cuerpo);
std::optional<std::vector<FilaUsuario>> leeUsuarios(std::string_view cuerpo);
std::optional<std::vector<Historial>> leeHistoriales(std::string_view cuerpo);
std::optional<common::EntradaPalabra> leePalabra(std::string_view cuerpo);
std::optional<RespuestaBuscaPartida> leeBuscaPartida(std::string_view cuerpo);
std::optional<std::int64_t> leeAfectados(std::string_view cuerpo);
std::optional<EstadoDelServicio> leeEstado(std::string_view cuerpo);
// The answer to a friend or delete request that went well.
bool esExito(std::string_view cuerpo);

}  // namespace shell
