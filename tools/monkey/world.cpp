/*
 * Runs two games and their server in step. World::wait() moves a shared clock frame by frame,
 * advances the phones that are not suspended, and has settle() finish the network traffic before
 * time goes on, so that real delays do not decide what happens. A Phone owns its pilot, and
 * restart() puts a new one in its place on the same data folder. Since a wait may restart a phone,
 * a reference to its pilot must not be kept across one.
 */
#include "monkey/world.hpp"

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <utility>

#include <netinet/in.h>
#include <sodium.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "app/juego.hpp"
#include "common/chat_line.hpp"
#include "monkey/patience.hpp"
#include "pilot/errands.hpp"
#include "platform/platform.hpp"

namespace monkey {
namespace {

using namespace std::chrono_literals;
using platform::SystemEvent;

constexpr std::size_t kWhispersKept = 12;

// The relay's beat runs on real time, which a replay cannot repeat.
constexpr server::Limits kWithoutHeartbeat{.heartbeat = 24h};

// The server draws its words from libsodium. Its keys stay truly random: they decide nothing.
std::uint64_t seedTheServersDraws(std::uint64_t seed) {
    static platform::Random draws(0);
    // libsodium keeps a pointer to this, so it has to be static, like the generator it draws from.
    // Only `uniform` is replaced, and later calls merely reseed `draws`.
    static randombytes_implementation seeded = [] {
        randombytes_implementation source = randombytes_sysrandom_implementation;
        source.uniform = [](std::uint32_t bound) -> std::uint32_t {
            return draws.between(0, static_cast<int>(bound) - 1);
        };
        return source;
    }();
    draws = platform::Random(seed);
    randombytes_set_implementation(&seeded);
    return seed;
}

// Gives whether it had anything to wait for.
bool drain(auto& link, std::string_view what) {
    const Patience patience(what);
    bool waited = link.busy();
    for (link.poll(); link.busy(); link.poll()) {
        waited = true;
        patience.check();
        std::this_thread::sleep_for(50us);
    }
    return waited;
}

}  // namespace

Phone::Phone(Desc desc, const server::LocalServer& server, Weather& weather)
    : desc_(std::move(desc)), weather_(weather) {
    settings_.useServer(server.url());
    settings_.useChat(server.chatAddress());
    restart();
}

void Phone::restart() {
    // The old game has to be gone before the new one opens the same folder. `heard` and `dealt`
    // outlive the restart, while `outcomes` does not.
    pilot_.reset();
    suspended_ = false;
    outcomes.clear();
    // Only the first start records, as `desc_.record` is emptied here. The callbacks keep `this`,
    // so a Phone must stay where it was built; World builds both directly in its array.
    pilot_ = std::make_unique<pilot::Pilot>(pilot::Options{
        .settings = settings_,
        .dataDir = data_.path(),
        .pixels = desc_.pixels,
        .seed = static_cast<std::uint64_t>(weather_.random.between(0, 1'000'000)),
        .record = std::exchange(desc_.record, std::nullopt),
        .log =
            [this](std::string_view line) {
                if (auto outcome = Outcome::read(line, weather_.now)) outcomes.push_back(std::move(*outcome));
            },
        .web = std::make_unique<BadLine>(weather_),
    });
    pilot::overhearDeals(*pilot_, [this](const std::string& answer) { dealt = answer; });
    platform().chat->listen({.onWhisper = [this](const platform::ChatMessage& message) {
        heard.push_back(message);
        if (heard.size() > kWhispersKept) heard.pop_front();
    }});
}

shell::App& Phone::app() const {
    return pilot_->juego().app();
}

void Phone::setSuspended(bool suspended) {
    // Asking for the state it is already in does nothing. The cancelled touch goes before the
    // event, so that no finger stays down across the change.
    if (std::exchange(suspended_, suspended) == suspended) return;
    platform().display.touch(platform::TouchPhase::Cancelled, {});
    pilot_->event(suspended ? SystemEvent::Suspend : SystemEvent::Resume);
}

// `weather` is declared before `server` and `phones`, so the draws are seeded before either
// exists. The complement gives the weather a different seed from the server's draws.
World::World(std::uint64_t seed, Phone::Desc first, Phone::Desc second)
    : weather{platform::Random(~seedTheServersDraws(seed))},
      server(kWithoutHeartbeat),
      phones{Phone(std::move(first), server, weather), Phone(std::move(second), server, weather)} {}

// Time runs in whole frames, rounded up: two and a half frames' worth takes three. Even a wait of
// zero settles.
void World::wait(Millis time) {
    settle();
    for (; time > 0ms; time -= pilot::kFrame) {
        weather.now += pilot::kFrame;
        for (Phone& phone : phones) {
            if (!phone.suspended()) phone.platform().advance(pilot::kFrame);
            if (!phone.platform().system.exitRequested()) continue;
            phone.pilot().event(SystemEvent::Exit);
            restart(phone);
        }
        // The server speaks only when spoken to, and most frames say nothing. The rest is for reconnecting.
        for (Phone& phone : phones) {
            if (!phone.suspended() && !phone.platform().busy()) phone.platform().web->poll();
        }
        if (anyBusy() || weather.now % (30 * pilot::kFrame) == 0ms) settle();
    }
}

void World::restart(Phone& phone) {
    phone.restart();
    letTheRelayCatchUp();
}

void World::restartServer() {
    server.stop();
    server.start();
}

bool World::anyBusy() const {
    return std::ranges::any_of(phones, [](const Phone& phone) { return phone.platform().busy(); });
}

void World::settle() {
    const Patience patience("the games and the server to fall quiet");
    for (bool active = true; active; patience.check()) {
        active = false;
        // `|=` does not short-circuit, so both phones get a turn in each round. What one sends may
        // give the other work, so the loop ends only after a round in which neither had any.
        for (Phone& phone : phones) active |= exchange(phone);
    }
}

// One link at a time, each until the server has acted on all that it was told.
bool World::exchange(Phone& phone) {
    if (phone.suspended()) return false;
    platform::Platform& platform = phone.platform();
    const bool requested = drain(*platform.web, "the web server");
    // This has to come before the chat is drained. Otherwise a notice caused by the request might
    // be read now or only later, as real time would have it.
    if (requested) letTheRelayCatchUp();
    const bool chatted = drain(*platform.chat, "the chat");
    const bool roomed = drain(*platform.rooms, "the room service");
    // The push link stands first because a true value before it would make `||` skip the drain.
    // The last busy() catches work that one link has given another.
    return drain(*platform.push, "the push link") || roomed || chatted || requested || platform.busy();
}

// A request may leave the relay a notice to send. The relay takes its work in order, so once it has turned a
// stranger away that notice is out.
void World::letTheRelayCatchUp() const {
    const sockaddr_in relay{
        .sin_family = AF_INET, .sin_port = htons(server.chatPort()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const std::string ping = common::formatChatLine(common::ChatVerb::Ping);
    const int stranger = ::socket(AF_INET, SOCK_STREAM, 0);
    const timeval patience{.tv_sec = Patience::kLongest.count(), .tv_usec = 0};
    ::setsockopt(stranger, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    ::setsockopt(stranger, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    char answer = 0;
    // One byte is enough, whatever it says. A refused connection, a closed one or a timeout leaves
    // this false, and the socket is closed before the throw.
    const bool heard = ::connect(stranger, reinterpret_cast<const sockaddr*>(&relay), sizeof relay) == 0 &&
                       ::write(stranger, ping.data(), ping.size()) > 0 && ::read(stranger, &answer, 1) > 0;
    ::close(stranger);
    if (!heard) throw std::runtime_error("The relay does not answer");
}

}  // namespace monkey
