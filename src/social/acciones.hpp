// What a profile's four buttons do: their questions, their requests and the boxes that tell how they went.
#pragma once

#include <string>

#include "shell/app.hpp"

namespace social {

// The value is the number of the button's picture.
enum class Accion { Agregar = 1, Silenciar, Bloquear, Reportar };

// Acts on the player that `perfil` shows, and removes `popup` once the server has agreed.
void actua(shell::App& app, const ui::Group& popup, const shell::PerfilJugador& perfil, Accion accion);

// Silences a player or lifts the silence, from his profile or the settings' list alike. The record
// follows only when the server has agreed, so that it never says he is heard while the server silences him.
void silencia(shell::App& app, const std::string& id, bool decision, shell::OyenteDeExito oyente);

// How a request ends: in a box that says it went well, or in the error box.
struct Desenlace {
    const char* titulo;
    const char* exito;
    const char* error;
    const char* boton = "Cool!";
};

// A listener that opens the right box and, after a success, removes `popup`.
shell::OyenteDeExito informa(shell::App& app, const ui::Group& popup, const Desenlace& desenlace);

inline constexpr Desenlace kDesbloqueado{
    "Usuario Desbloqueado",
    "Desbloqueado Satisfactoriamente\nSi deseas puedes volver a bloquearlo al abrir su perfil.",
    "No pudimos desbloquear a este jugador, favor intenta más tarde!"};

}  // namespace social
