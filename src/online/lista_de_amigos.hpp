// The ids of the friends that the lobby listed last, kept in a file from run to run.
#pragma once

#include <string>
#include <vector>

#include "shell/app.hpp"

namespace online {

void guardaListaDeAmigos(shell::App& app, const std::vector<shell::FilaAmigo>& amigos);
// Empty when the file is missing or cannot be read.
std::vector<std::string> cargaListaDeAmigos(const shell::App& app);
bool verificaAmistad(const shell::App& app, const std::string& usuario);

// Leaves each of them a message that this player has come online.
void avisaALosAmigos(shell::App& app);

}  // namespace online
