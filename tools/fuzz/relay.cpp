// The relay with several connections at once, the room service's lines among them. Each line of the input is
// one event: its first byte names the connection (its value modulo 4) and what happens (its value divided by
// 4, modulo 4; so '0' to '3' for a line, '4' to '7' for a greeting, '8' to ';' for a heartbeat and '<' to '?'
// for a hang-up). A line is the rest as it stands; a greeting's rest is 'H', 'L' or 'R' for HELLO, LISTEN or
// ROOMS and a digit for the player, and it carries a good ticket and the key.
#include "server/chat/relay.hpp"

#include <array>
#include <memory>

#include <fmt/core.h>

#include "common/chat_line.hpp"
#include "common/text.hpp"
#include "fuzz/target.hpp"

namespace {

using fuzz::require;

constexpr std::size_t kConnections = 4;
constexpr const char* kConnectKey = "clave";
const server::Time kNow{std::chrono::seconds(1'750'000'000)};

// A socket that has closed hears nothing more; the relay hears of it afterwards, as from the port.
struct Connection final : server::Peer {
    void send(std::string_view line) override {
        if (!open) return;
        require(line.ends_with('\n') && line.find('\n') == line.size() - 1, "the relay writes whole lines");
        require(common::parseChatLine(line.substr(0, line.size() - 1)).has_value(),
                "the relay writes only lines that a game reads");
    }
    void close() override { open = false; }

    bool open = true;
};

struct Relay {
    Relay()
        : relay(
              live, kConnectKey, keys, [] { return kNow; }, [](server::PlayerId, server::PlayerId) {}) {}

    void event(std::string_view line) {
        if (line.empty()) return;
        auto& connection = connections.at(static_cast<unsigned char>(line[0]) % kConnections);
        const std::string_view rest = line.substr(1);
        switch ((static_cast<unsigned char>(line[0]) / kConnections) % 4) {
            case 0:
                if (rest.size() < common::kMaxChatLineBytes) relay.receive(*connection, rest);
                break;
            case 1: relay.receive(*connection, greeting(rest)); break;
            case 2: relay.heartbeat(*connection); break;
            default: connection->close();
        }
        for (auto& each : connections) {
            if (each->open) continue;
            relay.disconnected(*each);
            each = std::make_unique<Connection>();  // The old one is gone: a line to it would be caught.
        }
    }

    std::string greeting(std::string_view rest) {
        const char kind = rest.empty() ? 'H' : rest[0];
        const server::PlayerId player{rest.size() > 1 ? static_cast<unsigned char>(rest[1]) % 3 + 1 : 1};
        const char* verb = kind == 'L' ? "LISTEN" : kind == 'R' ? "ROOMS" : "HELLO";
        return fmt::format("{}\t{}\t{}\t{}", verb, server::loginId(player),
                           live.tickets.issue(player, kNow).value_or(""), kConnectKey);
    }

    common::RoomKeys keys{.application = std::string(64, 'a'), .secret = std::string(64, 'b')};
    server::Live live;
    server::Relay relay;
    std::array<std::unique_ptr<Connection>, kConnections> connections{
        std::make_unique<Connection>(), std::make_unique<Connection>(), std::make_unique<Connection>(),
        std::make_unique<Connection>()};
};

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    Relay relay;
    for (const std::string& line : common::split(fuzz::asText(bytes, size), '\n')) relay.event(line);
    return 0;
}
