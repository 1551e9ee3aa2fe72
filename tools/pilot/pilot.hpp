// The whole real game without a window or a sound device, on a stepped clock.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/console.hpp"
#include "platform/display.hpp"
#include "platform/services/rooms/room_line.hpp"
#include "platform/settings.hpp"
#include "platform/system.hpp"
#include "platform/web.hpp"
#include "platform/window.hpp"

namespace app {
class Juego;
}
namespace platform {
class Platform;
}  // namespace platform

namespace pilot {

inline constexpr platform::Millis kFrame{1000 / platform::kFramesPerSecond};
inline constexpr platform::Size kPhone{640, 1136};

struct Options {
    platform::Settings settings = platform::Settings::load();
    std::string dataDir;  // empty is the user's XDG places
    platform::Size pixels = kPhone;
    std::uint64_t seed = 1;
    std::optional<std::string> record;  // plain JSON to start from; what is saved is moved aside
    bool launchedByNotification = false;
    bool soundDevice = false;
    platform::Console::Sink log;
    std::unique_ptr<platform::WebClient> web;   // stands in for the real network
    std::unique_ptr<platform::RoomLine> rooms;  // and for the server's room service
};

// Positions are logical units. Time passes only in `wait` and `drag`.
class Pilot {
public:
    // Runs the game's start-up. Throws std::runtime_error with one line.
    explicit Pilot(Options options);
    ~Pilot();

    // Advances frame by frame, and between frames lets the ordinary requests in flight finish.
    void wait(platform::Millis time) { waitTogether({this}, time); }
    // The same for several games, none of which gets a frame ahead of another.
    static void waitTogether(const std::vector<Pilot*>& pilots, platform::Millis time);

    void down(platform::Vec at);
    void move(platform::Vec to);
    void up(platform::Vec at);
    void tap(platform::Vec at);
    // Lifts the finger at full speed, so a scroll view glides on.
    void drag(platform::Vec from, platform::Vec to, platform::Millis time = platform::Millis{300});
    // Taps the centre of what `find` gives, whatever lies over it. False when there is no such thing.
    bool press(const std::string& name);
    void type(const std::string& text);
    void type(platform::TextInput::Key key);
    void event(platform::SystemEvent event);
    // Whether the game has had its Exit event, be it at its own request.
    bool exited() const { return exited_; }

    // What is visible, back to front.
    std::vector<platform::VisibleNode> scene() const;
    // The topmost visible text equal to `name`, or picture with that file name, with or without its folder.
    std::optional<platform::VisibleNode> find(const std::string& name) const;
    // The player's record as JSON text.
    std::string record() const;
    // Saves a PNG from the real renderer, which starts at the first shot. Throws when it cannot.
    void shot(const std::string& path);
    // The same picture, in memory.
    platform::Bitmap capture();
    // Draws a frame with that renderer, and tells how many textures it then holds.
    int textureCount();

    // The modules that no button leads to, and opening one of them.
    std::vector<std::string> list() const;
    bool open(const std::string& name);

    platform::Platform& platform() const { return *platform_; }
    app::Juego& juego() const { return *juego_; }

private:
    platform::Window& window();
    void runFrame(platform::Millis elapsed);

    platform::Size pixels_;
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<platform::Platform> platform_;
    std::unique_ptr<app::Juego> juego_;
    bool exited_ = false;
};

// Whether `name` is the node's text, or its picture's file name with or without the folder.
bool isNamed(const platform::VisibleNode& node, const std::string& name);

}  // namespace pilot
