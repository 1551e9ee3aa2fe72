/*
 * Drives the platform and the game on it by stepped frames, feeding in touches, typing and system
 * events between them. Waiting goes through waitTogether, which lets network traffic settle, runs
 * one frame of every game, and settles again before the next. Looking things up reads the
 * display's visible nodes, and pictures come from an offscreen window that is made when first
 * needed.
 */
#include "pilot/pilot.hpp"

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <utility>

#include "app/juego.hpp"
#include "platform/platform.hpp"
#include "platform/window.hpp"

namespace pilot {
namespace {

using namespace std::chrono_literals;
using platform::Millis;
using platform::TouchPhase;
using platform::Vec;

// Moves the strings, callbacks and clients out of the options but leaves the record, which the
// constructor still reads afterwards.
platform::PlatformOptions forPlatform(Options& options) {
    return {.settings = std::move(options.settings),
            .dataDir = std::move(options.dataDir),
            .pixels = options.pixels,
            .seed = options.seed,
            .soundDevice = options.soundDevice,
            .system = {.launchedByNotification = options.launchedByNotification},
            .log = std::move(options.log),
            .web = std::move(options.web),
            .rooms = std::move(options.rooms)};
}

// Polls until a whole round starts and ends with nobody waiting, so that what one game has sent has also
// reached the others. A server that never answers holds a frame up only so long.
void settleNetwork(const std::vector<Pilot*>& pilots) {
    // This is real time, not the game's, and it applies to each call: a wait of ten frames can be
    // held up ten times over.
    constexpr auto kPatience = 5s;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    const auto anyBusy = [&pilots] {
        return std::ranges::any_of(pilots, [](const Pilot* pilot) { return pilot->platform().busy(); });
    };

    while (std::chrono::steady_clock::now() < deadline) {
        // Taken before the polling, because a round that starts busy and ends idle may have
        // delivered something to a game already polled. Such a round is followed at once by
        // another, without the sleep.
        const bool wasBusy = anyBusy();
        for (const Pilot* pilot : pilots) pilot->platform().poll();
        if (anyBusy()) {
            std::this_thread::sleep_for(100us);
        } else if (!wasBusy) {
            return;
        }
    }
}

}  // namespace

Pilot::Pilot(Options options)
    : pixels_(options.pixels), platform_(std::make_unique<platform::Platform>(forPlatform(options))) {
    // The record has to be in place before the game is constructed below, so that it starts from
    // it.
    if (options.record && !app::Juego::siembraRegistro(*platform_, *options.record)) {
        throw std::runtime_error("The record to start from is not a JSON object, or cannot be stored");
    }
    juego_ = std::make_unique<app::Juego>(*platform_);
}

// Defined here because the header merely declares Platform and Juego, and unique_ptr needs the
// whole type to delete them. Members go in reverse order, so the game is destroyed before the
// platform it refers to.
Pilot::~Pilot() = default;

void Pilot::waitTogether(const std::vector<Pilot*>& pilots, Millis time) {
    settleNetwork(pilots);
    // The body runs at least once, so a wait of zero still gives each game a frame of no length.
    // If a frame were 16 ms, a wait of 40 would run as 16, 16 and 8.
    do {
        const Millis frame = std::clamp(time, 0ms, kFrame);
        for (Pilot* pilot : pilots) pilot->runFrame(frame);
        settleNetwork(pilots);
        time -= frame;
    } while (time > 0ms);
}

void Pilot::runFrame(Millis elapsed) {
    platform_->advance(elapsed);
    // A request that stays set over several frames does no harm, since event lets Exit through
    // once.
    if (platform_->system.exitRequested()) event(platform::SystemEvent::Exit);
}

void Pilot::down(Vec at) {
    platform_->display.touch(TouchPhase::Began, at);
}

void Pilot::move(Vec to) {
    platform_->display.touch(TouchPhase::Moved, to);
}

void Pilot::up(Vec at) {
    platform_->display.touch(TouchPhase::Ended, at);
}

void Pilot::tap(Vec at) {
    down(at);
    up(at);
}

void Pilot::drag(Vec from, Vec to, Millis time) {
    // The division drops the remainder, so with a frame of 16 ms a drag of 100 takes 6 frames, or
    // 96 ms. At least one frame is kept, which also avoids dividing by zero below.
    const int frames = std::max(1, static_cast<int>(time / kFrame));
    down(from);
    // Starts at 1 because the finger is already down at the starting point; the last step has the
    // fraction 1 and lands on the end.
    for (int frame = 1; frame <= frames; ++frame) {
        move(from + (to - from) * (static_cast<double>(frame) / frames));
        wait(kFrame);
    }
    up(to);
}

bool Pilot::press(const std::string& name) {
    const auto node = find(name);
    if (node) tap(node->bounds.centre());
    return node.has_value();
}

void Pilot::type(const std::string& text) {
    platform_->system.type({.text = text});
}

void Pilot::type(platform::TextInput::Key key) {
    platform_->system.type({.key = key});
}

void Pilot::event(platform::SystemEvent event) {
    // The flag is exchanged for Exit alone. The first Exit sets it and goes on to the system,
    // later ones stop here, and other events still pass.
    if (event == platform::SystemEvent::Exit && std::exchange(exited_, true)) return;
    platform_->system.raise(event);
}

std::vector<platform::VisibleNode> Pilot::scene() const {
    return platform_->display.visibleNodes();
}

std::optional<platform::VisibleNode> Pilot::find(const std::string& name) const {
    const auto nodes = scene();
    // The scene is listed back to front, so searching from its end finds the topmost match first.
    const auto found =
        std::find_if(nodes.rbegin(), nodes.rend(), [&](const auto& node) { return isNamed(node, name); });
    return found == nodes.rend() ? std::nullopt : std::optional(*found);
}

std::string Pilot::record() const {
    return juego_->registro();
}

platform::Window& Pilot::window() {
    if (!window_) window_ = std::make_unique<platform::Window>(platform::Window::Kind::Offscreen, pixels_);
    return *window_;
}

int Pilot::textureCount() {
    return window().presentWhole(platform_->display).textures;
}

platform::Bitmap Pilot::capture() {
    return window().capture(platform_->display);
}

void Pilot::shot(const std::string& path) {
    if (!platform::savePng(capture(), path)) {
        throw std::runtime_error("Cannot write " + path);
    }
}

std::vector<std::string> Pilot::list() const {
    return juego_->modulos();
}

bool Pilot::open(const std::string& name) {
    return juego_->abre(name);
}

bool isNamed(const platform::VisibleNode& node, const std::string& name) {
    // The name "play.png" matches the picture "ui/play.png", but "lay.png" does not, because the
    // slash is part of the comparison. An empty name is refused, as it would equal the empty image
    // of every text node.
    return !name.empty() && (node.text == name || node.image == name || node.image.ends_with('/' + name));
}

}  // namespace pilot
