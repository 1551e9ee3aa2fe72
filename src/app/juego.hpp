// One whole running game: the shell with every screen above it plugged in.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Platform;
}
namespace shell {
struct App;
}

namespace app {

class Juego {
public:
    // Runs the start-up. The platform must outlive the game.
    explicit Juego(platform::Platform& plataforma);
    ~Juego();

    // Stores plain JSON as the saved record, for the next game on this platform to start from.
    static bool siembraRegistro(platform::Platform& plataforma, const std::string& json);

    shell::App& app();
    // The player's record as JSON text.
    std::string registro() const;

    // The modules that no button leads to, and opening one of them with sample arguments.
    std::vector<std::string> modulos() const;
    bool abre(const std::string& modulo);

private:
    struct Piezas;
    std::unique_ptr<Piezas> piezas_;
};

}  // namespace app
