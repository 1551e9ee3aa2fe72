// A player at a device of their own: the whole game, for tests.
//
//     support::Player ana({.record = R"({"monedas": 300})"});
//     ana.web.answer("appversion.php", R"({"actualiza": 1})");
//     ana.waitAndPress("Jugar");
//     ana.wait(2s);
//     EXPECT_TRUE(ana.sees("Animales"));
//
// A `name` is a whole text, or a picture's file name with or without its folder. What cannot be done fails
// the test at the caller's line, and tells what was on the screen. So does, in the end, a missing asset.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json_fwd.hpp>

#include "pilot/pilot.hpp"
#include "server/sandbox/temporary_folder.hpp"
#include "support/scripted_web.hpp"

namespace server {
class GameRooms;
}
namespace shell {
struct App;
}

namespace support {

struct Device {
    std::optional<std::string> record;  // plain JSON that the first start finds saved
    std::uint64_t seed = 1;
    platform::Size pixels = pilot::kPhone;
    // A real server's URL and its chat's HOST:PORT. Without them the player has the scripted `web`.
    std::string server;
    std::string chat;
    // With a real server, what stands for the network at each start; none is the real client.
    std::function<std::unique_ptr<platform::WebClient>()> network;
    platform::Settings settings = platform::Settings::load();
    bool launchedByNotification = false;
    // Without a server: the room service that this device shares with others. By default it has its own.
    std::shared_ptr<server::GameRooms> rooms;
};

class Player {
public:
    using Caller = std::source_location;
    // How much game time the `waitFor` family allows.
    static constexpr platform::Millis kPatience{30'000};

    // Starts the game. No time has passed yet, and no request has been answered.
    explicit Player(Device device = {});
    ~Player();

    // Leaves the game, or loses it without an Exit event, and starts it again on the same files.
    void restart();
    void restartAfterCrash();

    // From now on, time passes for both whenever either waits.
    void keepPaceWith(Player& other);

    void wait(platform::Millis time);
    bool waitUntil(const std::function<bool()>& condition, Caller caller = Caller::current());
    bool waitFor(const std::string& name, Caller caller = Caller::current());
    bool waitForPart(const std::string& part, Caller caller = Caller::current());
    bool waitUntilGone(const std::string& name, Caller caller = Caller::current());

    // Through the real hit testing, so whatever lies over it gets the touch.
    void press(const std::string& name, Caller caller = Caller::current());
    // Waits until it is there and has stopped moving, or has had a second to.
    void waitAndPress(const std::string& name, Caller caller = Caller::current());
    void tap(platform::Vec at) { pilot().tap(at); }
    void drag(platform::Vec from, platform::Vec to) { pilot().drag(from, to); }
    void type(const std::string& text) { pilot().type(text); }
    void back() { pilot().event(platform::SystemEvent::Back); }
    void open(const std::string& module, Caller caller = Caller::current());

    testing::AssertionResult sees(const std::string& name) const;
    testing::AssertionResult seesPart(const std::string& part) const;  // of a text
    int count(const std::string& name) const;
    // The topmost one, with its place on the screen.
    platform::VisibleNode find(const std::string& name, Caller caller = Caller::current()) const;
    // Back to front.
    std::vector<std::string> texts() const;

    // Include <nlohmann/json.hpp> to use it.
    nlohmann::json record() const;
    // The console's lines, of every start so far.
    const std::vector<std::string>& log() const { return log_; }
    int timesLogged(const std::string& line) const;
    void forgetLog() { log_.clear(); }

    pilot::Pilot& pilot() const { return *pilot_; }
    platform::Platform& platform() const { return pilot_->platform(); }
    shell::App& app() const;

    ScriptedWeb web;

private:
    void start();
    std::unique_ptr<platform::RoomLine> localRooms() const;
    void stop();
    bool await(const std::function<bool()>& condition, const std::string& complaint, Caller caller);
    void waitUntilStill(const std::string& name);
    bool showsPart(const std::string& part) const;
    void fail(const std::string& complaint, Caller caller) const;
    std::string screen() const;

    Device device_;
    server::TemporaryFolder data_;
    std::vector<std::string> log_;
    std::shared_ptr<std::vector<Player*>> company_;  // all who keep pace, this one among them
    std::unique_ptr<pilot::Pilot> pilot_;
};

}  // namespace support
