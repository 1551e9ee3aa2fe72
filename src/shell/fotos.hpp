// The players' photos: downloaded once, kept for good, always drawn round.
#pragma once

#include <string>

#include "ui/lienzo.hpp"

namespace platform {
class Platform;
}

namespace shell {

struct Foto {
    std::string id;  // "0" is the game itself, and shows its icon
    double lado = 30;
    ui::Vec at;
    bool descarga = true;     // whether to fetch one that is not there
    bool sinVersion = false;  // asks the graph without its version in the path
};

class Fotos {
public:
    explicit Fotos(platform::Platform& plataforma) : plataforma_(plataforma) {}

    // Takes the photo's place in `grupo` now, and fills it when the photo is at hand. A photo that cannot
    // be had, or whose id is not fit for a file name, leaves it empty.
    ui::Group pon(const ui::Group& grupo, const Foto& foto);

    bool EXISTEARCHIVO(const std::string& ruta) const;
    // `alTerminar` runs only when a real picture has been stored.
    void descargafotonoexistia(const std::string& id, ui::Callback alTerminar, bool sinVersion = false);

private:
    platform::Platform& plataforma_;
};

}  // namespace shell
