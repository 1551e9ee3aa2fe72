/*
 * Runs the game in a desktop window: the command line becomes flags, the flags shape a window and
 * a platform, and the game is built on that platform before the desktop loop starts. A standard
 * exception from any of these steps is printed and turned into a failing exit code.
 */
#include <cstdlib>
#include <iostream>
#include <random>

#include "app/juego.hpp"
#include "platform/desktop.hpp"
#include "platform/flags.hpp"
#include "platform/platform.hpp"
#include "platform/window.hpp"

namespace {

void play(const platform::Flags& flags) {
    platform::Window window(platform::Window::Kind::Desktop, flags.pixels.value_or(platform::Size{}));
    platform::Platform plataforma({
        .settings = flags.settings,
        .dataDir = flags.dataDir,
        .pixels = window.pixels(),
        .seed = std::random_device{}(),
        .soundDevice = true,
        .system = {.opensBrowser = true, .launchedByNotification = flags.launchedByNotification},
    });
    window.prepare(plataforma.display);
    // Not named again, yet it has to live through the loop. Locals go in reverse order, so the
    // game ends before the platform that it uses.
    const app::Juego juego(plataforma);
    platform::runOnDesktop(plataforma, window);
}

}  // namespace

int main(int argc, char** argv) try {
    const auto flags =
        platform::parseFlags({argv, argv + argc}, "Vuzezezuruza: guess the word, keep your head");
    // Without flags there is nothing to play, and the program still ends with success.
    if (flags) play(*flags);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "vuzezezuruza: " << error.what() << '\n';
    return EXIT_FAILURE;
}
