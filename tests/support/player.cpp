/*
 * Runs the whole game for a test, on top of a Pilot. Each start builds a new Pilot over the same
 * data folder, log and scripted web, so a restarted game finds its files again. Waiting moves game
 * time for every player in the company, a list they all share, and the wait functions test their
 * condition once a frame through await. What fails is reported at the caller's line together with
 * the texts and pictures on the screen, and the test goes on.
 */
#include "support/player.hpp"

#include <algorithm>
#include <iostream>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/juego.hpp"
#include "platform/platform.hpp"
#include "support/local_rooms.hpp"

namespace support {
namespace {

using namespace std::chrono_literals;
using platform::Millis;

void printEndOf(const std::vector<std::string>& log) {
    constexpr std::size_t kLines = 15;
    std::cerr << "The game's last console lines:\n";
    // Taking the smaller number keeps the unsigned subtraction from wrapping: 40 lines start at
    // 25, and 4 lines start at 0.
    for (std::size_t line = log.size() - std::min(log.size(), kLines); line < log.size(); ++line) {
        std::cerr << "  " << log[line] << '\n';
    }
}

testing::AssertionResult verdict(bool seen) {
    return seen ? testing::AssertionSuccess() : testing::AssertionFailure();
}

std::string inQuotes(const std::string& text) {
    return '"' + text + '"';
}

}  // namespace

Player::Player(Device device)
    : device_(std::move(device)), company_(std::make_shared<std::vector<Player*>>(1, this)) {
    // The addresses must be in the settings before start(), which hands the settings to the Pilot.
    if (!device_.server.empty()) device_.settings.useServer(device_.server);
    if (!device_.chat.empty()) device_.settings.useChat(device_.chat);
    start();
}

Player::~Player() {
    // Leaves the company first, so that the others no longer move a Pilot that is about to go.
    std::erase(*company_, this);
    stop();
    // Comes after stop(), so that a missing asset reported there also brings out the log.
    if (testing::Test::HasFailure()) printEndOf(log_);
}

void Player::start() {
    // The record and the notification flag are taken out of the device as they are used, so only
    // the first start has them and a restart lives on the saved files. The web is the scripted one
    // without a server. With one it is what `network` makes, or null for the real client.
    pilot_ = std::make_unique<pilot::Pilot>(pilot::Options{
        .settings = device_.settings,
        .dataDir = data_.path(),
        .pixels = device_.pixels,
        .seed = device_.seed,
        .record = std::exchange(device_.record, std::nullopt),
        .launchedByNotification = std::exchange(device_.launchedByNotification, false),
        .log = [this](std::string_view line) { log_.emplace_back(line); },
        .web = device_.server.empty() ? web.client() : (device_.network ? device_.network() : nullptr),
        .rooms = device_.server.empty() ? localRooms() : nullptr,
    });
}

// A shared service outlives a restart. Without one, each start gets a new service, and the rooms
// of the last are gone.
std::unique_ptr<platform::RoomLine> Player::localRooms() const {
    if (device_.rooms) return std::make_unique<LocalRooms>(device_.rooms);
    return std::make_unique<LocalRooms>(device_.settings);
}

void Player::stop() {
    if (!pilot_) return;
    // The console belongs to the Pilot, so it has to be asked before the reset.
    for (const std::string& asset : platform().console.missing()) ADD_FAILURE() << "Missing asset: " << asset;
    pilot_.reset();
}

void Player::restart() {
    // The Exit event is the only difference from a crash: the game gets to hear that it is being
    // left.
    pilot().event(platform::SystemEvent::Exit);
    restartAfterCrash();
}

void Player::restartAfterCrash() {
    stop();
    start();
}

void Player::keepPaceWith(Player& other) {
    // Two who already share a list must stop here, or the loop would add to the very list it
    // walks.
    if (company_ == other.company_) return;
    // Every member of the other company moves over, not just `other`: if A and B are joined by C
    // and D, all four end up with one list. `joining` keeps the old list alive while its members
    // let go of it.
    for (const auto joining = other.company_; Player * player : *joining) {
        company_->push_back(player);
        player->company_ = company_;
    }
}

void Player::wait(Millis time) {
    std::vector<pilot::Pilot*> pilots;
    for (const Player* player : *company_) pilots.push_back(&player->pilot());
    pilot::Pilot::waitTogether(pilots, time);
}

bool Player::await(const std::function<bool()>& condition, const std::string& complaint, Caller caller) {
    // The condition is tested before any time passes, so one that already holds costs no frame.
    // Patience is counted in game time, not by the clock.
    for (Millis waited{0}; waited < kPatience; waited += pilot::kFrame) {
        if (condition()) return true;
        wait(pilot::kFrame);
    }
    fail(complaint, caller);
    return false;
}

bool Player::waitUntil(const std::function<bool()>& condition, Caller caller) {
    return await(condition, "The condition never came true", caller);
}

bool Player::waitFor(const std::string& name, Caller caller) {
    return await([&] { return count(name) > 0; }, inQuotes(name) + " never appeared", caller);
}

bool Player::waitForPart(const std::string& part, Caller caller) {
    return await([&] { return showsPart(part); }, "No text ever had " + inQuotes(part), caller);
}

bool Player::waitUntilGone(const std::string& name, Caller caller) {
    return await([&] { return count(name) == 0; }, inQuotes(name) + " never went away", caller);
}

void Player::waitUntilStill(const std::string& name) {
    for (Millis waited{0}; waited < 1s; waited += pilot::kFrame) {
        const auto before = pilot().find(name);
        wait(pilot::kFrame);
        const auto after = pilot().find(name);
        // Still means the same place and the same alpha across one frame. Something that never
        // settles is let through after a second without a failure.
        if (before && after && before->bounds == after->bounds && before->alpha == after->alpha) return;
    }
}

void Player::press(const std::string& name, Caller caller) {
    if (!pilot().press(name)) fail("There is no " + inQuotes(name) + " to press", caller);
}

void Player::waitAndPress(const std::string& name, Caller caller) {
    // waitFor has already reported the failure, so pressing too would report it twice.
    if (!waitFor(name, caller)) return;
    waitUntilStill(name);
    press(name, caller);
}

void Player::open(const std::string& module, Caller caller) {
    if (!pilot().open(module)) fail("No module is named " + inQuotes(module), caller);
}

testing::AssertionResult Player::sees(const std::string& name) const {
    // The screen is attached to a success as well, because EXPECT_FALSE prints it when the thing
    // is there after all.
    return verdict(count(name) > 0) << "looked for " << inQuotes(name) << screen();
}

testing::AssertionResult Player::seesPart(const std::string& part) const {
    return verdict(showsPart(part)) << "looked for a text with " << inQuotes(part) << screen();
}

bool Player::showsPart(const std::string& part) const {
    return std::ranges::any_of(texts(),
                               [&](const auto& text) { return text.find(part) != std::string::npos; });
}

int Player::count(const std::string& name) const {
    const auto named = [&name](const auto& node) { return pilot::isNamed(node, name); };
    return static_cast<int>(std::ranges::count_if(pilot().scene(), named));
}

platform::VisibleNode Player::find(const std::string& name, Caller caller) const {
    const auto node = pilot().find(name);
    if (!node) fail("There is no " + inQuotes(name), caller);
    // The failure does not end the test, so the caller gets an empty node to go on with.
    return node.value_or(platform::VisibleNode{});
}

std::vector<std::string> Player::texts() const {
    std::vector<std::string> texts;
    for (const auto& node : pilot().scene()) {
        if (!node.text.empty()) texts.push_back(node.text);
    }
    return texts;
}

nlohmann::json Player::record() const {
    return nlohmann::json::parse(pilot().record());
}

int Player::timesLogged(const std::string& line) const {
    return static_cast<int>(std::ranges::count(log_, line));
}

shell::App& Player::app() const {
    return pilot().juego().app();
}

void Player::fail(const std::string& complaint, Caller caller) const {
    ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line())) << complaint << screen();
}

std::string Player::screen() const {
    std::string description = "\n  Texts:";
    for (const std::string& text : texts()) description += ' ' + inQuotes(text);

    // A set names each picture once, however many tiles share it.
    std::set<std::string> pictures;
    for (const auto& node : pilot().scene()) {
        if (!node.image.empty()) pictures.insert(node.image);
    }
    description += "\n  Pictures:";
    for (const std::string& picture : pictures) description += ' ' + inQuotes(picture);
    return description;
}

}  // namespace support
