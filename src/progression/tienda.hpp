// The shop: where the player chooses a face and a device, and earns hints by watching videos.
#pragma once

#include "shell/app.hpp"

namespace progression {

using namespace shell::vocabulario;

namespace tienda {

// Opens it above everything. Its close tab runs `onCloseFirst`, then `onClose`; either may be empty.
Group nuevo(App& app, Callback onClose = {}, Callback onCloseFirst = {});

}  // namespace tienda
}  // namespace progression
