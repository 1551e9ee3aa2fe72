/*
 * Reads the flags and then the settings, and runs the server until SIGINT or SIGTERM arrives. The
 * main thread just waits meanwhile, and the server lives until serveUntilStopped returns. A
 * standard exception on the way is printed to stderr and ends the process with code 1.
 */
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "common/resources.hpp"
#include "server/file_limit.hpp"
#include "server/server.hpp"

namespace {

// Blocked before any thread starts, so that they reach nobody but sigwait.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void serveUntilStopped(const server::Config& config) {
    // Must precede the Server, as a thread inherits the signal mask of the one that creates it.
    const sigset_t stopSignals = blockStopSignals();
    server::raiseOpenFileLimit();
    const server::Server server(config);
    fmt::print("Listening on {}: http port {}, chat port {}\n", config.address, server.httpPort(),
               server.chatPort());
    // Into a pipe or file, stdout is fully buffered, and the line would sit unseen while sigwait
    // blocks.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    server::Config config{.dataDir = server::defaultDataDir(), .resourceDir = common::resourceDir()};
    std::filesystem::path settingsFile;

    CLI::App flags("The companion server of Vuzezezuruza: accounts, rankings, matchmaking and chat.");
    // Applies to options added after it, so it comes first; the help then shows each default.
    flags.option_defaults()->always_capture_default();
    flags.add_option("--data", config.dataDir, "The folder of the database");
    flags.add_option("--settings", settingsFile, "A file that overrides the default settings");
    flags.add_option("--listen", config.address, "The address to listen on");
    flags.add_option("--http-port", config.httpPort, "The port of the web scripts; 0 takes a free one");
    flags.add_option("--chat-port", config.chatPort, "The port of the chat relay; 0 takes a free one");
    flags.add_flag("--behind-proxy", config.behindProxy,
                   "Take each sign-in's address from the X-Real-IP header of the proxy in front");
    // The macro returns from main itself, for --help as for a bad flag, so nothing below runs
    // then.
    CLI11_PARSE(flags, argc, argv);

    config.settings = server::loadSettings(settingsFile);
    serveUntilStopped(config);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "vuzezezuruza-server: {}\n", error.what());
    return 1;
}
