// The second generation's quick messages: one board of gestures and phrases, which stays open after a send.
#pragma once

#include <functional>

#include "online/datos.hpp"

namespace legacy::segunda::selecciontextos {

using namespace shell::vocabulario;

// Removes itself when it is touched outside the board.
void nuevo(App& app, const Group& padre, const std::function<void(const online::Nubecita&)>& envia);

}  // namespace legacy::segunda::selecciontextos
