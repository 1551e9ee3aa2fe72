/*
 * Turns a held left button into one finger and key presses into typed text or special keys. The
 * finger's position is the state that ties the mouse events together: a press sets it, motion
 * updates it while it is set, and a release or cancelTouch clears it.
 */
#include "platform/desktop/input.hpp"

#include <memory>
#include <utility>

#include <SDL.h>

#include "platform/display.hpp"
#include "platform/system.hpp"
#include "platform/window.hpp"

namespace platform::detail {

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: click(event.button); break;
        case SDL_MOUSEMOTION:
            if (finger_) touch(TouchPhase::Moved, {event.motion.x, event.motion.y});
            break;
        case SDL_TEXTINPUT: system_.type({.text = event.text.text}); break;
        case SDL_KEYDOWN: pressKey(event.key.keysym); break;
        case SDL_KEYUP:
            // Raised on release because a held key repeats its key-down events, which would send
            // Back many times.
            if (event.key.keysym.sym == SDLK_ESCAPE) system_.raise(SystemEvent::Back);
            break;
        default: break;
    }
}

void Input::cancelTouch() {
    if (const auto at = std::exchange(finger_, std::nullopt)) display_.touch(TouchPhase::Cancelled, *at);
}

void Input::click(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) return;
    if (button.state == SDL_PRESSED) {
        // If the last release did not arrive, the old touch is cancelled before a new one begins.
        cancelTouch();
        touch(TouchPhase::Began, {button.x, button.y});
    } else if (finger_) {
        touch(TouchPhase::Ended, {button.x, button.y});
        // Cleared after the call, since touch() itself stores the position in finger_.
        finger_.reset();
    }
}

void Input::touch(TouchPhase phase, Vec inWindow) {
    finger_ = window_.toLogical(inWindow, display_);
    display_.touch(phase, *finger_);
}

void Input::pressKey(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_BACKSPACE: system_.type({.key = TextInput::Key::Backspace}); break;
        case SDLK_TAB: system_.type({.key = TextInput::Key::Tab}); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: system_.type({.key = TextInput::Key::Enter}); break;
        case SDLK_v:
            // A plain v needs nothing here, as it arrives as SDL_TEXTINPUT.
            if (key.mod & KMOD_CTRL) paste();
            break;
        default: break;
    }
}

void Input::paste() {
    const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
    const std::string_view text = clipboard ? clipboard.get() : "";
    // Without a line break the whole text is taken. "one\ntwo" types "one", and text that begins
    // with a break types nothing.
    const std::string_view firstLine = text.substr(0, text.find_first_of("\r\n"));
    if (!firstLine.empty()) system_.type({.text = std::string(firstLine)});
}

}  // namespace platform::detail
