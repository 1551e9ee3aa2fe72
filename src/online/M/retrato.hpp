// A player's photo in its ring, which opens that player's profile, and the badge of a friend.
#pragma once

#include "online/datos.hpp"

namespace online {

struct Retrato {
    std::string usuario;
    Vec at;
    double foto = 36;  // the photo's side
    double aro = 0;    // the ring's; none when zero
    double alphaDelAro = 1;
    bool abrePerfil = true;
    bool suena = true;
    bool descarga = true;     // whether to fetch a photo that is not in the cache
    bool sinVersion = false;  // as in shell::Foto
};

// The group is centred on the photo.
Group ponRetrato(App& app, const Group& grupo, const Retrato& retrato);

Image ponInsigniaDeAmistad(const Group& grupo, Vec at, bool sonamigos);

}  // namespace online
