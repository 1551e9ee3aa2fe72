// What a stranger or one account can take of the server's files, memory, disk and store, and what is left
// to everybody else.
#include <algorithm>
#include <fstream>
#include <thread>

#include <fmt/core.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/chat/listeners.hpp"
#include "server/crowd.hpp"
#include "server/file_limit.hpp"
#include "server/member.hpp"
#include "server/player_id.hpp"
#include "server/sandbox/server_process.hpp"
#include "server/web/store_queue.hpp"

namespace server::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

std::string helloLine(const Member& member, const LocalServer& server, const std::string& ticket) {
    return fmt::format("HELLO\t{}\t{}\t{}\n", member.id, ticket, server.settings().connectKey);
}

TEST(Ports, EachKeepsItsShareWhileTheWebPortIsFlooded) {
    const FileLimit lowered(openFiles() + 200);
    const LocalServer server;
    Member ana(server.httpPort(), "Ana");
    const std::string ticket = ana.ticket();

    const SilentCrowd crowd(server.httpPort(), 400);
    Wire chat(server.chatPort());
    chat.send(helloLine(ana, server, ticket));
    EXPECT_EQ(chat.readLine(), "WELCOME\t" + ana.chatId);
    EXPECT_EQ(ask(server.httpPort(), {.method = "GET", .target = "/vorta/fecha.php"}).status, 200);
    EXPECT_EQ(ana.claim(100).status, 200);
}

// A request whose head has come only in part goes after the idle connections, although it came first.
TEST(Ports, DropTheWebConnectionIdleForLongestFirst) {
    const LocalServer server({.requestTime = 60s, .connections = 20, .webShare = 4});
    const std::string probe = "GET /vorta/fecha.php HTTP/1.1\r\n";

    Wire halfway(server.httpPort());
    halfway.send(probe);
    Wire idleSince(server.httpPort());
    idleSince.send(probe + "\r\n");
    EXPECT_EQ(idleSince.readLine(), "HTTP/1.1 200 OK\r");
    const Wire second(server.httpPort());
    const Wire third(server.httpPort());

    EXPECT_EQ(askRaw(server.httpPort(), probe + "Connection: close\r\n\r\n").status, 200);
    EXPECT_THAT(idleSince.readUntilClosed(), HasSubstr("date"));  // the rest of its reply, and then the end
    halfway.send("Connection: close\r\n\r\n");
    EXPECT_THAT(halfway.readUntilClosed(), HasSubstr("200 OK"));
}

TEST(Bodies, AreBoundedByTheirRoute) {
    const LocalServer server;
    const Member ana(server.httpPort(), "Ana");
    const std::string record = R"({"xp":7,"notas":")" + std::string(200'000, 'x') + "\"}";
    EXPECT_EQ(ana.upload("update.php", record).status, 200);
    EXPECT_EQ(signIn(server.httpPort(), "/auth/login", "Ana", std::string(10'000, 'x')).status, 413);
    EXPECT_EQ(ask(server.httpPort(),
                  {.target = "/vuzezezuruza/php/versus/getperfil.php?id=" + ana.id + "&desde=" + ana.id,
                   .cookie = ana.cookie,
                   .body = std::string(10'000, 'x')})
                  .status,
              413);
    const std::string chunked =
        "POST /auth/login HTTP/1.1\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n";
    EXPECT_EQ(
        askRaw(server.httpPort(), chunked + "4000\r\n" + std::string(0x4000, 'x') + "\r\n0\r\n\r\n").status,
        413);
}

std::size_t residentBytes(pid_t pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6)) * 1024;
    }
    return 0;
}

// Once the server has read what the kernel holds for it, which leaves the figure still.
std::size_t settledResidentBytes(pid_t pid) {
    std::size_t last = residentBytes(pid);
    for (int round = 0; round < 100; ++round) {
        std::this_thread::sleep_for(100ms);
        const std::size_t now = residentBytes(pid);
        if (now <= last + (256u << 10)) return now;
        last = now;
    }
    return last;
}

int connectTo(std::uint16_t port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::ignore = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return socket;
}

// Until the server has read all that was sent, or closed the connection.
void awaitDelivery(const std::vector<int>& sockets) {
    for (int round = 0; round < 3000; ++round) {
        const bool delivered = std::ranges::all_of(sockets, [](int socket) {
            int unsent = 0;
            return ioctl(socket, SIOCOUTQ, &unsent) != 0 || unsent == 0;
        });
        if (delivered) return;
        std::this_thread::sleep_for(20ms);
    }
}

// Heads that never end and bodies that never end, as many as the web port's share of connections allows.
TEST(Bodies, HeldAtOnceAreBounded) {
    constexpr int kBodies = 2000;
    constexpr int kHeads = 2500;
    constexpr std::size_t kBody = 256 * 1024;
    constexpr std::ptrdiff_t kBatch = 250;
    raiseOpenFileLimit();
    // What a sanitizer keeps of freed memory would count as held.
    const std::string sanitizer = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
    setenv("ASAN_OPTIONS", (sanitizer + ":quarantine_size_mb=0").c_str(), 1);
    const TemporaryFolder folder;
    const ServerProcess server(folder.path());
    const std::size_t before = residentBytes(server.pid());

    const std::string body =
        fmt::format("PUT /vuzezezuruza/php/update.php HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", kBody,
                    std::string(kBody - 1, 'x'));
    const std::string head = "GET /vorta/fecha.php HTTP/1.1\r\nX-Relleno: " + std::string(15'000, 'x');
    std::vector<int> holders;
    for (int holder = 0; holder < kBodies + kHeads; ++holder) {
        const std::string& start = holder < kBodies ? body : head;
        holders.push_back(connectTo(server.httpPort()));
        std::ignore = send(holders.back(), start.data(), start.size(), MSG_NOSIGNAL);
        // A full queue of connections to accept would hold the next ones back for seconds.
        if (holders.size() % kBatch == 0) awaitDelivery({holders.end() - kBatch, holders.end()});
    }
    awaitDelivery(holders);
    const std::size_t grown = settledResidentBytes(server.pid()) - before;
    std::cout << fmt::format("[ figures  ] {} bodies and {} heads held: {} MB more\n", kBodies, kHeads,
                             grown >> 20);
    EXPECT_LT(grown, 48u << 20);

    Member ana(server.httpPort(), "Ana");
    EXPECT_EQ(ana.upload("update.php", R"({"xp":1})").status, 200);
    for (const int holder : holders) close(holder);
}

TEST(Writes, OfOnePlayerBeyondHisAllowanceAreRefusedWhileOthersAreAnswered) {
    constexpr int kConnections = 100;
    const LocalServer server;
    const Member mallory(server.httpPort(), "Mallory");
    const Member ana(server.httpPort(), "Ana");

    std::atomic<int> refused = 0;
    std::vector<std::thread> writers;
    writers.reserve(kConnections);
    for (int connection = 0; connection < kConnections; ++connection) {
        writers.emplace_back([&] {
            for (int call = 0; call < 3; ++call) {
                if (mallory.call("versus/amigosonline.php", {{"id", mallory.id}}).status == 429) ++refused;
            }
        });
    }
    const Reply read = ana.call("versus/getperfil.php", {{"desde", ana.id}, {"id", mallory.id}});
    for (std::thread& writer : writers) writer.join();

    EXPECT_GT(refused, 0);
    EXPECT_EQ(read.status, 200);
    EXPECT_EQ(ana.call("versus/amigosonline.php", {{"id", ana.id}}).status, 200);
    EXPECT_EQ(mallory.call("versus/getperfil.php", {{"desde", mallory.id}, {"id", ana.id}}).status, 200);
}

TEST(StoreQueue, TurnsAwayWhatFindsItFull) {
    const TemporaryFolder folder;
    Store store(folder.path());
    EventLoop loop;  // Not started: what is posted waits.
    StoreQueue queue(store, loop, 2);
    std::vector<Status> answers;
    for (int request = 0; request < 3; ++request) {
        queue.answer([&](Response response) { answers.push_back(response.status); },
                     [](Store&) { return Response{}; });
    }
    EXPECT_EQ(answers, std::vector{Status::Unavailable});
}

struct Device final : Peer {
    void send(std::string_view line) override { lines.emplace_back(line); }
    void close() override {}
    std::vector<std::string> lines;
};

TEST(Notices, OfTheInboxReachADeviceOnceBetweenBeats) {
    Listeners listeners;
    Device device;
    const PlayerId player{7};
    listeners.add(player, device);

    for (int notice = 0; notice < 200; ++notice) listeners.notify(player);
    listeners.notify(player, "tipo=2");
    EXPECT_EQ(device.lines, (std::vector<std::string>{"NOTICE\n", "PUSH\ttipo=2\n"}));
    listeners.beat(player, device);  // the news that came after the first notice
    listeners.beat(player, device);
    listeners.notify(player);  // a beat without news: the next goes at once
    EXPECT_EQ(device.lines.size(), 4u);
}

TEST(Notices, FromAFloodingFriendAreFewToasts) {
    constexpr int kNotices = 60;
    const LocalServer server;
    Member ana(server.httpPort(), "Ana");
    Member beto(server.httpPort(), "Beto");
    ana.befriend(beto);
    const auto listening = beto.open(server, "LISTEN");
    for (int notice = 0; notice < kNotices; ++notice) {
        ana.actOn(beto, "notificaciones.php", {{"tipo", "1"}, {"titulo", "Ana"}, {"cuerpo", "conectada"}});
    }
    const auto lines = listening->sync();
    std::cout << fmt::format("[ figures  ] {} notices: {} toasts\n", kNotices, lines.size());
    EXPECT_LE(lines.size(), 2u);
    EXPECT_EQ(beto.inbox().size(), 1u);
}

TEST(Ids, WhoseNumberOverflowsAreRefused) {
    const std::string largest = "9223372036854775807";
    const std::pair<std::string, bool> chatIds[] = {{"c" + largest, false},
                                                    {"c9223372035854775808", false},
                                                    {"c9223372035854775807", true},
                                                    {"c1", true}};
    for (const auto& [text, valid] : chatIds) EXPECT_EQ(parseChatId(text).has_value(), valid) << text;
    EXPECT_FALSE(parseLoginId(largest + "0"));
    EXPECT_EQ(loginId(*parseChatId("c9223372035854775807")), largest);

    const LocalServer server;
    Member ana(server.httpPort(), "Ana");
    ana.connect(server);
    ana.chat->sync();
    ana.chat->send(fmt::format("TO\tc{}\thola\nTO\tc9223372035854775808\thola\n", largest));
    EXPECT_TRUE(ana.chat->sync().empty());
    EXPECT_EQ(ana.call("versus/getperfil.php", {{"desde", ana.id}, {"id", largest + "99"}}).status, 400);
    EXPECT_EQ(ana.call("versus/getperfil.php", {{"desde", largest + "99"}, {"id", ana.id}}).status, 400);
}

TEST(FullDisk, Answers507LogsOnceAndStillServesReads) {
    const std::string record = R"({"xp":7,"notas":")" + std::string(200'000, 'x') + "\"}";
    LocalServer server({.databaseBytes = 1});  // No page beyond those it has.
    Member ana(server.httpPort(), "Ana");
    const Member beto(server.httpPort(), "Beto");

    testing::internal::CaptureStderr();
    for (int upload = 0; upload < 3; ++upload) EXPECT_EQ(ana.upload("update.php", record).status, 507);
    EXPECT_EQ(ana.call("versus/getperfil.php", {{"desde", ana.id}, {"id", beto.id}}).status, 200);
    server.stop();
    server.start();
    EXPECT_EQ(ana.call("versus/getperfil.php", {{"desde", ana.id}, {"id", beto.id}}).status, 200);
    EXPECT_EQ(ana.upload("update.php", record).status, 507);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log,
              "The disk is full: changes are refused until it has room.\n"
              "The disk is full: changes are refused until it has room.\n");  // once for each start

    server.restart([](Config& config) { config.limits.databaseBytes = 0; });
    EXPECT_EQ(ana.upload("update.php", record).status, 200);
}

}  // namespace
}  // namespace server::test
