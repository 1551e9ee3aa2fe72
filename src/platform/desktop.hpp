// The game's life on a desktop. Minimising is a suspend; closing, SIGINT and SIGTERM are an exit.
#pragma once

namespace platform {

class Platform;
class Window;

// Runs frames until the game ends, and returns after the Exit event.
void runOnDesktop(Platform& platform, Window& window);

}  // namespace platform
