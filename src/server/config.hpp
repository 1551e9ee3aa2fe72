// Everything that a server is started with.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/room_lines.hpp"
#include "server/calendar.hpp"
#include "server/secrets.hpp"

namespace server {

// The settings that game and server must agree on.
struct Settings {
    std::string databaseName;
    std::string connectKey;
    common::RoomKeys roomKeys;  // what a game must give to use the room service
};

// The defaults that ship with the game, under whatever the given file sets. Throws if one cannot be read.
Settings loadSettings(const std::filesystem::path& overrides = {});

// A token bucket: so much a second on average, and up to a burst at once.
struct Allowance {
    double perSecond;
    double burst;
};

// Descriptors that no connection may take: the database's files, the ports and the server's own.
inline constexpr std::size_t kSpareFiles = 64;

// How much patience a peer gets. These run on real time, not on the server's clock.
struct Limits {
    std::chrono::milliseconds requestTime =
        std::chrono::seconds(20);  // To send a request, or read its reply.
    std::chrono::milliseconds greetingTime =
        std::chrono::seconds(4);  // A game greets as soon as it connects.
    std::chrono::milliseconds silenceTime = std::chrono::minutes(5);
    std::chrono::milliseconds heartbeat = std::chrono::seconds(5);  // How often each connection is looked at.
    std::uint32_t headerBytes = 16 * 1024;
    std::size_t bodyBytes = 8 * 1024;            // A form, or nothing: what most requests carry.
    std::size_t recordBytes = 256 * 1024;        // The body of a record's upload.
    std::size_t bodiesBytes = 16 * 1024 * 1024;  // All the bodies that the web port holds at once.
    // Chat lines of one sender that wait for a reader, beyond the socket's own buffer. A reader with lines
    // waiting who takes nothing for stallTime is dropped; an honest sender cannot fill his share sooner.
    std::size_t unreadBytes = 64 * 1024;
    std::chrono::milliseconds stallTime = std::chrono::seconds(5);

    // What one player may send on all his chat connections together; a line to a room costs as much for each
    // of its listeners. A match at its busiest sends some 60 lines and 8 KB in a second, and two games driven
    // at full speed through a match and its rematch take some 200 lines of the burst.
    Allowance lines{.perSecond = 60, .burst = 600};
    Allowance bytes{.perSecond = 8 * 1024, .burst = 32 * 1024};

    // Requests waiting for the store; past this a request gets 503.
    std::size_t storeQueue = 512;

    // What one player may call of the scripts that write. A game calls a few at a time.
    Allowance writes{.perSecond = 2, .burst = 100};

    // The most that the database may grow to; 0 for as much as the disk holds.
    std::size_t databaseBytes = 0;

    // Chat connections that have not greeted yet. Past this the oldest of them is dropped.
    std::size_t strangers = 2048;

    // Connections on both ports together; 0 takes what the open-file limit leaves beside the files open at
    // the start and kSpareFiles. The web port holds webShare of them, 0 for a quarter, and the chat port the
    // rest. A full web port drops its oldest idle connection for a new one.
    std::size_t connections = 0;
    std::size_t webShare = 0;
};

struct Config {
    std::filesystem::path dataDir;
    std::filesystem::path resourceDir;
    std::string address = "127.0.0.1";
    std::uint16_t httpPort = 7180;  // 0 takes any free port.
    std::uint16_t chatPort = 7175;
    Settings settings;
    Limits limits;
    bool behindProxy = false;  // Then a sign-in comes from the address that the proxy's X-Real-IP names.
    HashCost hashCost;
    int freeRegistrations = 5;  // New accounts from one address before the next ones must wait.
    Clock clock = systemTime;
};

// The server's folder under the user's XDG data home.
std::filesystem::path defaultDataDir();

}  // namespace server
