// The player's record, which the game knows as `Game`, and its JSON form.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/reparto.hpp"

namespace shell {

using common::kCaras;
using common::kPatibuleras;

// A cloud copy can replace it whole, so no reference into it is kept from one event to the next.
struct Registro {
    // Who the player is. Without `idusuario` nobody is logged in.
    std::optional<std::string> idusuario;
    std::optional<std::string> idlogueo;
    std::optional<std::int64_t> idjugador;
    std::string nombre = "usuario";
    std::optional<std::string> email;
    std::optional<std::string> pushToken;
    int idioma = 1;
    std::optional<std::string> country;
    std::optional<std::string> pais;

    // Notifications. In `preferencias` 0 is on, and a list that is there has at least four entries.
    std::optional<std::vector<int>> preferencias;
    std::optional<bool> mandopreferencias;
    std::map<std::string, bool> usuariossilenciados;

    // Balances and progress.
    std::int64_t coronas = 1000;
    int pistas = 3;
    int pistasletra = 5;
    std::int64_t ganados = 0;
    std::int64_t perdidos = 0;
    std::int64_t xp = 0;
    int nivel = 1;
    int multiplicadorxp = 2;
    std::optional<int> pcv1;
    std::optional<int> pcv2;

    // The decks, by category less one. A deck holds indexes from 1 into its word list, none twice.
    std::int64_t palabrasvistas = 0;
    std::array<std::vector<int>, 10> PaquetePalabras;
    std::array<int, 14> tpalabras{};

    // Cosmetics: faces count from 0, devices from 1.
    std::array<int, kCaras> carasunlock{1, 0, 0, 0, 0, 1, 1, 1};
    std::array<int, kPatibuleras> patibulerasunlock{1, 0, 0, 0, 1};
    int caraseleccionada = 0;
    int patibuleraseleccionada = 1;

    bool sonido = true;
    bool musica = true;
    double maxefectos = 1;
    double maxmusica = 1;
    double ratiox = 1;
    double ratioy = 1;

    // What single screens remember.
    std::optional<bool> bienvenida;
    std::optional<bool> checkedYoutube;
    std::optional<int> apertura;
    std::optional<int> lavox;
    std::optional<int> tocaparaquitar;
    std::optional<int> tireparasubir;
    std::optional<int> avisodesliza;
    std::optional<int> infoantesala;
    std::optional<int> jugadoresenlasala;
    std::optional<int> apuestaseleccionada;
    std::optional<int> categoriaseleccionada;
    std::optional<std::string> usuario;

    // The fields that this version does not know, each as JSON text, to be saved again as they came.
    std::map<std::string, std::string> desconocidos;

    friend bool operator==(const Registro&, const Registro&) = default;
};

// Nothing unless the text is a JSON object. A field of the wrong type or out of range takes its default.
std::optional<Registro> leeRegistro(std::string_view json);
// In printable ASCII alone.
std::string escribeRegistro(const Registro& registro);

}  // namespace shell
