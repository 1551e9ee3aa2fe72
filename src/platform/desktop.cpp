/*
 * Alternates between one frame and the handling of SDL events until the pacer says that the next
 * frame is due. Events do not draw or advance anything themselves: they go to the input, request
 * the exit, or set the suspended and exposed flags that the next pass reads.
 */
#include "platform/desktop.hpp"

#include <utility>

#include <SDL.h>

#include "platform/desktop/frame_pacer.hpp"
#include "platform/desktop/input.hpp"
#include "platform/platform.hpp"
#include "platform/window.hpp"

namespace platform {
namespace {

using RealTime = std::chrono::steady_clock;

// Rounded up, so that a remaining 0.3 ms waits 1 ms instead of spinning on zero waits; an instant
// already past gives 0.
int millisUntil(RealTime::time_point instant) {
    return static_cast<int>(
        std::max(std::chrono::ceil<Millis>(instant - RealTime::now()), Millis{0}).count());
}

class Loop {
public:
    Loop(Platform& platform, Window& window)
        : platform_(platform), window_(window), input_(window, platform.display, platform.system) {}

    void run() {
        while (!platform_.system.exitRequested()) {
            // The pacer also runs while suspended. The time that passes then is taken and dropped,
            // so the game does not get it on resuming.
            const Millis elapsed = pacer_.startFrame(RealTime::now());
            if (!suspended_) runFrame(elapsed);
            handleEventsUntil(pacer_.due());
        }
        platform_.system.raise(SystemEvent::Exit);
    }

private:
    void runFrame(Millis elapsed) {
        platform_.poll();
        platform_.advance(elapsed);
        // The exchange stands first so that the flag is cleared even when the display has changed
        // as well.
        if (std::exchange(exposed_, false) || platform_.display.changed()) window_.present(platform_.display);
    }

    void handleEventsUntil(RealTime::time_point deadline) {
        SDL_Event event;
        // The body runs once even if the deadline has passed, so slow frames cannot keep input or
        // a quit request waiting.
        do {
            if (SDL_WaitEventTimeout(&event, millisUntil(deadline))) handle(event);
            while (SDL_PollEvent(&event)) handle(event);
        } while (RealTime::now() < deadline);
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: platform_.system.requestExit(); break;  // SDL turns the two signals into this too
            case SDL_WINDOWEVENT: handle(event.window); break;
            default: input_.handle(event); break;
        }
    }

    void handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED: setSuspended(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_FOCUS_GAINED: setSuspended(false); break;
            // Losing the focus ends the touch but does not suspend: the game runs on in the
            // background.
            case SDL_WINDOWEVENT_FOCUS_LOST: input_.cancelTouch(); break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: exposed_ = true; break;
            default: break;
        }
    }

    void setSuspended(bool suspended) {
        // Restoring a window can bring several of the resuming events; the first one acts and the
        // rest stop here.
        if (std::exchange(suspended_, suspended) == suspended) return;
        input_.cancelTouch();
        exposed_ = true;
        platform_.audio->setSuspended(suspended);
        platform_.system.raise(suspended ? SystemEvent::Suspend : SystemEvent::Resume);
    }

    Platform& platform_;
    Window& window_;
    detail::Input input_;
    detail::FramePacer pacer_{RealTime::now()};
    bool suspended_ = false;
    // True from the start, so that the first frame is presented whatever the display reports.
    bool exposed_ = true;
};

}  // namespace

void runOnDesktop(Platform& platform, Window& window) {
    Loop(platform, window).run();
}

}  // namespace platform
