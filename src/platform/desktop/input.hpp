// The desktop's mouse and keyboard as a phone's finger, text input and back key.
#pragma once

#include <optional>

#include <SDL_events.h>

#include "platform/node.hpp"

namespace platform {
class Display;
class System;
class Window;
}  // namespace platform

namespace platform::detail {

class Input {
public:
    Input(const Window& window, Display& display, System& system)
        : window_(window), display_(display), system_(system) {}

    // Ignores the events that are not input.
    void handle(const SDL_Event& event);
    void cancelTouch();

private:
    void click(const SDL_MouseButtonEvent& button);
    void touch(TouchPhase phase, Vec inWindow);
    void pressKey(const SDL_Keysym& key);
    void paste();

    const Window& window_;
    Display& display_;
    System& system_;
    std::optional<Vec> finger_;  // where it is, while it is down
};

}  // namespace platform::detail
