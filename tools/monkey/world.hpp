// Two games and their server, kept in step so that the same actions always lead to the same state.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "monkey/agreement.hpp"
#include "monkey/bad_line.hpp"
#include "pilot/pilot.hpp"
#include "platform/services/chat.hpp"
#include "server/sandbox/local_server.hpp"

namespace shell {
struct App;
}

namespace monkey {

using platform::Millis;

class Phone {
public:
    struct Desc {
        std::string name;
        platform::Size pixels;
        std::optional<std::string> record;
    };

    Phone(Desc desc, const server::LocalServer& server, Weather& weather);

    // Starts the game anew on the same files, without an Exit event.
    void restart();

    const std::string& name() const { return desc_.name; }
    pilot::Pilot& pilot() const { return *pilot_; }
    platform::Platform& platform() const { return pilot_->platform(); }
    shell::App& app() const;

    // A suspended game's clock stands still, and it reads nothing from the network.
    bool suspended() const { return suspended_; }
    void setSuspended(bool suspended);

    // The last few whispers that reached it, and the answer of the last match that was dealt to it.
    std::deque<platform::ChatMessage> heard;
    std::string dealt;
    // The result screens that it has opened since it last started, and that are not yet matched up.
    std::deque<Outcome> outcomes;

private:
    Desc desc_;
    platform::Settings settings_ = platform::Settings::load();
    Weather& weather_;
    server::TemporaryFolder data_;
    std::unique_ptr<pilot::Pilot> pilot_;
    bool suspended_ = false;
};

class World {
public:
    World(std::uint64_t seed, Phone::Desc first, Phone::Desc second);

    void wait(Millis time);
    void restart(Phone& phone);
    // Cuts every connection, and loses all that the server holds only in memory.
    void restartServer();
    Phone& otherThan(const Phone& phone) { return &phone == &phones[0] ? phones[1] : phones[0]; }

    Weather weather;
    server::LocalServer server;
    std::array<Phone, 2> phones;

private:
    bool anyBusy() const;
    void settle();
    bool exchange(Phone& phone);
    void letTheRelayCatchUp() const;
};

}  // namespace monkey
