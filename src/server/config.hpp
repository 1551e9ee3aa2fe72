// Everything that a server is started with.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "server/calendar.hpp"
#include "server/secrets.hpp"

namespace server {

// The settings that game and server must agree on.
struct Settings {
    std::string databaseName;
    std::string connectKey;
};

// The defaults that ship with the game, under whatever the given file sets. Throws if one cannot be read.
Settings loadSettings(const std::filesystem::path& overrides = {});

// How much patience a peer gets. These run on real time, not on the server's clock.
struct Limits {
    std::chrono::milliseconds requestTime =
        std::chrono::seconds(20);  // To send a request, or read its reply.
    std::chrono::milliseconds greetingTime = std::chrono::seconds(10);
    std::chrono::milliseconds silenceTime = std::chrono::minutes(5);
    std::chrono::milliseconds heartbeat = std::chrono::seconds(5);  // How often each connection is looked at.
    std::uint32_t headerBytes = 16 * 1024;
    std::size_t bodyBytes = 256 * 1024;
    std::size_t unreadBytes = 64 * 1024;  // Chat lines waiting for a reader, beyond the socket's own buffer.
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
    Clock clock = systemTime;
};

// The server's folder under the user's XDG data home.
std::filesystem::path defaultDataDir();

}  // namespace server
