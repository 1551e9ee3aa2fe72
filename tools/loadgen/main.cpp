// Starts a server of its own on loopback, puts it under load for a while, and prints what it measured.

#include <atomic>
#include <fstream>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "loadgen/chat_load.hpp"
#include "loadgen/room_churn.hpp"
#include "server/config.hpp"
#include "server/file_limit.hpp"
#include "server/net/connection_budget.hpp"
#include "server/sandbox/server_process.hpp"
#include "server/sandbox/temporary_folder.hpp"

namespace loadgen {
namespace {

constexpr int kRequestsPerBoard = 30;

// The values here are the defaults of the flags, and the help shows them. With churners above 0
// the run is another one, which uses neither stored nor connected.
struct Options {
    int stored = 100'000;
    int connected = 10'000;
    int seconds = 20;
    int churners = 0;
    int callsPerSecond = 28;
};

// One request after the other on a single client, so each delay is a whole round trip and none
// overlaps the next.
Latencies timeLeaderboard(WebClient& web, const SignedIn& viewer, std::string_view score,
                          std::string_view scope) {
    const std::string target =
        fmt::format("/vuzezezuruza/php/getnewleaderboard.php?idlogueo={}&tipo={}&modo={}&pais=DO",
                    server::loginId(viewer.id), score, scope);
    Latencies latencies;
    for (int request = 0; request < kRequestsPerBoard; ++request) {
        const auto start = Stopwatch::now();
        web.post(target, viewer.cookie);
        latencies.push_back(Stopwatch::now() - start);
    }
    return latencies;
}

void reportLeaderboards(WebClient& web, const SignedIn& viewer) {
    // Nine boards of 30 requests each, 270 in all.
    for (const std::string_view score : {"otroxp", "victoriasmensual", "leadercoronas"}) {
        for (const std::string_view scope : {"global", "local", "friends"}) {
            fmt::print("leaderboard {:16} {:7}  {}\n", score, scope,
                       summary(timeLeaderboard(web, viewer, score, scope)));
        }
    }
}

Latencies timeProfile(WebClient& web, const SignedIn& reader, const SignedIn& other) {
    const std::string target = fmt::format("/vuzezezuruza/php/versus/getperfil.php?desde={}&id={}",
                                           server::loginId(reader.id), server::loginId(other.id));
    Latencies latencies;
    // Ten times as many as for a board, which steadies the p99: of 300 delays three are above it,
    // of 30 only one.
    for (int request = 0; request < kRequestsPerBoard * 10; ++request) {
        const auto start = Stopwatch::now();
        web.post(target, reader.cookie);
        latencies.push_back(Stopwatch::now() - start);
    }
    return latencies;
}

// The connections of the one account that writes in reportOneWriter, each on a thread with a client of its
// own.
constexpr int kWriterConnections = 100;

// One account writes from many connections at once, as fast as the server answers, while another reads.
void reportOneWriter(std::uint16_t port, WebClient& web, const SignedIn& writer, const SignedIn& reader) {
    constexpr int kConnections = kWriterConnections;
    // The baseline, taken before any writer starts. The same 300 requests are timed again during
    // the flood, so the two summaries can be compared.
    const Latencies alone = timeProfile(web, reader, writer);
    const std::string target =
        fmt::format("/vuzezezuruza/php/versus/amigosonline.php?id={}", server::loginId(writer.id));
    // Shared by all the threads: this one clears the flag while they read it, and they all add to
    // the two counts.
    std::atomic<bool> writing = true;
    std::atomic<int> answered = 0;
    std::atomic<int> refused = 0;
    std::vector<std::thread> connections;
    connections.reserve(kConnections);
    for (int connection = 0; connection < kConnections; ++connection) {
        // Captures by reference, so what it uses must outlive the threads. They are joined before
        // this function returns.
        connections.emplace_back([&] {
            WebClient client(port);
            while (writing) {
                try {
                    client.post(target, writer.cookie);
                    ++answered;
                } catch (const std::runtime_error&) {
                    // A refusal is part of what is measured, so the thread counts it and tries
                    // again. An exception that left the thread's function would end the whole
                    // program.
                    ++refused;
                }
            }
        });
    }
    // Past the first burst, into the flood as it lasts.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const Latencies beside = timeProfile(web, reader, writer);
    // A thread sees this only after its request under way. Joining comes before the printing, so
    // that the counts are final.
    writing = false;
    for (std::thread& connection : connections) connection.join();
    fmt::print("profile alone  {}\n", summary(alone));
    fmt::print("profile beside one account writing from {} connections ({} answered, {} refused)  {}\n",
               kConnections, answered.load(), refused.load(), summary(beside));
}

// Linux keeps the highest resident size in the process's status file, in kB, after this label. The
// process must still be there when this is called. Without the label the figure stays 0.
void reportPeakMemory(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    long kilobytes = 0;
    status >> kilobytes;
    fmt::print("server: {} MB resident at its peak\n", kilobytes / 1024);
}

// Returns whether the honest players heard each other throughout.
bool runRoomChurn(const Options& options) {
    // Declared before the process, so the folder is destroyed after it.
    const server::TemporaryFolder data;
    // Two more than the churners, for the honest pair: with 100 churners, players 0 to 99 churn,
    // and 101 and 100 are the pair.
    const auto players = populate(data.path(), options.churners + 2, options.churners + 2);
    const server::ServerProcess process(data.path());
    WebClient web(process.httpPort());
    const server::Settings settings = server::loadSettings();
    RoomChurn churn(process.chatPort(), settings.connectKey, settings.roomKeys);
    // Adding 2 on the left avoids subtracting from an unsigned size, which would wrap round if
    // there were fewer than two.
    for (std::size_t player = 0; player + 2 < players.size(); ++player)
        churn.addChurner(players[player], web);
    for (std::size_t side = 1; side <= 2; ++side) churn.addHonest(players[players.size() - side], web);
    const auto [pings, keepAlives] = churn.run(std::chrono::seconds(options.seconds), options.callsPerSecond);
    // What the pair should have sent: both sides, at the fixed rate, for the whole time. Over 20
    // seconds that is 40 times the rate.
    const std::size_t sentKeepAlives =
        std::size_t{2} * RoomChurn::kKeepAlivesPerSecond * static_cast<std::size_t>(options.seconds);
    fmt::print("rooms: {} players with {} rooms each, {} calls a second each\n", options.churners,
               RoomChurn::kRoomsEach, options.callsPerSecond);
    fmt::print("rooms: an honest PING to PONG {} ({} pings)\n", summary(pings), pings.size());
    fmt::print("rooms: keep-alives in a match {} ({} of {})\n", summary(keepAlives), keepAlives.size(),
               sentKeepAlives);
    // No answered ping at all is a failure, as is a single keep-alive missing.
    return !pings.empty() && keepAlives.size() == sentKeepAlives;
}

// The server, with the same open-file limit as this process, keeps a share of what it leaves for the chat
// port; this process needs a file for each player too. Better said before than found out halfway.
void checkOpenFiles(std::size_t players) {
    constexpr std::size_t kOwnFiles = 64;  // the web client, the database while it is filled, the libraries
    constexpr std::size_t kWriterFiles = 4 * kWriterConnections;  // a socket and a loop's three for each
    const std::size_t limit = server::openFileLimit();
    // Without the comparison a low limit would wrap round to a huge number and pass the check.
    const std::size_t room =
        limit > server::kSpareFiles + kOwnFiles ? limit - server::kSpareFiles - kOwnFiles : 0;
    const std::size_t chat =
        server::ConnectionBudget(room, server::Limits{}.webShare).share(server::ConnectionBudget::Port::Chat);
    // The larger of the two and not their sum, because the writers have been joined before the
    // first player connects. For 10,000 players it is 10,064 files, for 100 it is 464, as the
    // writers then need more.
    const std::size_t own = std::max(players, kWriterFiles) + kOwnFiles;
    if (players <= chat && own <= limit) return;
    throw std::runtime_error(fmt::format(
        "the open-file limit of {} lets the server hold about {} players on its chat port and this "
        "run {} files of its own, where {} players and {} files are wanted; raise the limit (ulimit "
        "-n) or ask for fewer players with --connected",
        limit, chat, limit, players, own));
}

// Returns whether every line arrived.
bool run(const Options& options) {
    // Comes first, because checkOpenFiles reads the limit as it stands and the server starts under
    // the same one.
    server::raiseOpenFileLimit();
    if (options.churners > 0) return runRoomChurn(options);
    checkOpenFiles(static_cast<std::size_t>(options.connected));
    const server::TemporaryFolder data;
    // The database holds at least those who connect: 100 stored and 500 connected fills it with
    // 500.
    const auto players =
        populate(data.path(), std::max(options.stored, options.connected), options.connected);
    const server::ServerProcess process(data.path());
    WebClient web(process.httpPort());
    // The leaderboards are timed while the server is otherwise idle, before the flood of writes
    // and before the chat.
    reportLeaderboards(web, players.back());
    reportOneWriter(process.httpPort(), web, players.front(), players.back());

    ChatLoad chat(process.chatPort(), server::loadSettings().connectKey);
    std::size_t connected = 0;
    try {
        for (const SignedIn& player : players) {
            chat.connect(player, web);
            ++connected;
        }
    } catch (const std::exception& error) {
        // What connect throws is worded to end this sentence, as in "and then refused the next
        // one". Keep that in mind when changing either.
        fmt::print(stderr, "loadgen: the server took {} of the {} players, and then {}\n", connected,
                   players.size(), error.what());
        return false;
    }
    const auto [sent, latencies] = chat.run(std::chrono::seconds(options.seconds));
    fmt::print("chat: {} players, {} lines, {} lost, {}\n", players.size(), sent, sent - latencies.size(),
               summary(latencies));
    // Has to come while the process is in scope, and after the chat, so that the peak includes
    // that load.
    reportPeakMemory(process.pid());
    return latencies.size() == sent;
}

}  // namespace
}  // namespace loadgen

// The try covers the whole body, so an exception from any step ends in a message and exit code 1.
// Lost lines give the same code, but with the measurements printed.
int main(int argc, char** argv) try {
    loadgen::Options options;
    CLI::App flags("Measures the companion server under load, on loopback.");
    // Must stand before the options are added, as each takes over these defaults when it is
    // created.
    flags.option_defaults()->always_capture_default();
    flags.add_option("--stored", options.stored, "Players in the database")->check(CLI::Range(2, 1'000'000));
    // At least 2, because a lone player would be their own opponent: (0 + 1 / 2) % 1 is 0.
    flags.add_option("--connected", options.connected, "Players on the chat port")
        ->check(CLI::Range(2, 20'000));
    flags.add_option("--seconds", options.seconds, "How long they talk")->check(CLI::Range(1, 300));
    flags
        .add_option("--room-churn", options.churners,
                    "Instead: so many players who leave and join their rooms, beside one who pings")
        ->check(CLI::Range(0, 2'000));
    flags.add_option("--calls", options.callsPerSecond, "Room calls a second of each of them")
        ->check(CLI::Range(1, 1'000));
    // Returns from main by itself after the help or a wrong flag, with the library's exit code.
    CLI11_PARSE(flags, argc, argv);
    return loadgen::run(options) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "loadgen: {}\n", error.what());
    return 1;
}
