// The card before a match: both players, the pot, a teaser of the word and a countdown.
#pragma once

#include "online/datos.hpp"

namespace online::previewpartida {

// `alEmpezar` runs once, when the countdown ends; it may remove the card.
Group nuevo(App& app, const Group& padre, const partidaDAT& data, bool sonamigos, Callback alEmpezar);

}  // namespace online::previewpartida
