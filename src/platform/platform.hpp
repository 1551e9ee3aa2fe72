// Everything that one running game is given from outside. Several can live in one process.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio.hpp"
#include "platform/console.hpp"
#include "platform/display.hpp"
#include "platform/files.hpp"
#include "platform/random.hpp"
#include "platform/services/adverts.hpp"
#include "platform/services/chat.hpp"
#include "platform/services/push.hpp"
#include "platform/services/rooms/room_line.hpp"
#include "platform/services/social_login.hpp"
#include "platform/settings.hpp"
#include "platform/system.hpp"
#include "platform/timeline.hpp"
#include "platform/web.hpp"

namespace platform {

class Account;

struct PlatformOptions {
    Settings settings;
    std::string dataDir;  // the root of the sandbox; empty is the user's XDG places
    Size pixels{640, 1136};
    std::uint64_t seed = 1;
    bool soundDevice = false;
    System::Options system;
    Console::Sink log;
    std::unique_ptr<WebClient> web;   // stands in for the real network
    std::unique_ptr<RoomLine> rooms;  // stands in for the server's room service
};

class Platform {
public:
    explicit Platform(PlatformOptions options);
    ~Platform();

    // Delivers what has arrived from the network.
    void poll();
    // Whether an answer from the network is on its way.
    bool busy() const;
    // Runs one frame's timers and transitions.
    void advance(Millis elapsed);

    const Settings settings;
    Console console;
    Random random;
    Files files;
    Display display;
    Clock clock;
    Timeline plain{clock};    // runs to its end whatever screen comes next
    Timeline manager{clock};  // screens cancel all of it when they change
    System system;
    Adverts adverts{display, plain};
    const std::unique_ptr<Audio> audio;
    const std::unique_ptr<Account> account;  // shared by the five below; the game has no need of it
    const std::unique_ptr<WebClient> web;
    const std::unique_ptr<SocialLogin> social;
    const std::unique_ptr<Chat> chat;
    const std::unique_ptr<Push> push;
    const std::unique_ptr<RoomLine> rooms;
};

}  // namespace platform
