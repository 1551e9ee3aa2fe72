// What the operating system tells the game and does for it.
#pragma once

#include <string>
#include <vector>

#include "platform/time.hpp"

namespace platform {

class Console;
class Display;
class Files;

enum class SystemEvent { Back, Suspend, Resume, Exit };

// What is typed: a piece of text, or one of the editing keys.
struct TextInput {
    enum class Key { None, Backspace, Tab, Enter };

    std::string text;
    Key key = Key::None;
};

class System {
public:
    struct Options {
        bool opensBrowser = false;  // otherwise addresses are only remembered
        bool launchedByNotification = false;
    };

    System(Options options, Files& files, Display& display, Console& console);

    // Made at the first start and the same ever after.
    const std::string& deviceId() const { return deviceId_; }
    // The locale's country ("DO") and the interface's language ("es"); empty when unknown.
    std::string country() const;
    std::string language() const;
    bool launchedByNotification() const { return options_.launchedByNotification; }

    // Shows an http or https address in the browser; anything else is refused.
    bool openUrl(const std::string& url);
    const std::string& lastOpenedUrl() const { return lastOpenedUrl_; }

    // The system's own box, above everything, with one button that closes it.
    void alert(const std::string& title, const std::string& text, const std::string& button);

    // Asks for the game to end; the Exit event follows.
    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

    void listen(std::function<void(SystemEvent)> listener);
    // Sends what is typed to `listener` from now on; an empty one ends the typing.
    void captureText(std::function<void(const TextInput&)> listener);

    // For whoever drives the game: the window or the pilot. What is typed while nothing captures it taps
    // the on-screen keys that stand for its characters, and for Backspace.
    void raise(SystemEvent event);
    void type(const TextInput& input);

private:
    Options options_;
    Display& display_;
    Console& console_;
    std::string deviceId_;
    std::string lastOpenedUrl_;
    bool exitRequested_ = false;
    std::vector<std::function<void(SystemEvent)>> listeners_;
    std::function<void(const TextInput&)> textListener_;
};

}  // namespace platform
