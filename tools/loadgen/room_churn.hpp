// Players of the earliest generation who keep leaving and joining their rooms, beside two honest players
// in a match, whose pings and keep-alives are timed.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/line_buffer.hpp"
#include "common/room_lines.hpp"
#include "loadgen/latencies.hpp"
#include "loadgen/population.hpp"
#include "loadgen/web_client.hpp"

namespace loadgen {

struct ChurnOutcome {
    Latencies pings;       // the first honest player's, from PING to PONG
    Latencies keepAlives;  // between the two, from one to the other
};

class RoomChurn {
public:
    static constexpr std::size_t kRoomsEach = 4;
    static constexpr std::size_t kKeepAlivesPerSecond = 2;  // each side's, as in a match

    RoomChurn(std::uint16_t port, std::string connectKey, common::RoomKeys roomKeys)
        : port_(port), connectKey_(std::move(connectKey)), roomKeys_(std::move(roomKeys)) {}

    // Returns once the player holds his rooms.
    void addChurner(const SignedIn& player, WebClient& web);
    // Returns once the relay has welcomed him. Takes two.
    void addHonest(const SignedIn& player, WebClient& web);

    // Each churner makes so many calls a second.
    ChurnOutcome run(std::chrono::seconds duration, int callsPerSecond);

private:
    struct Client {
        boost::asio::ip::tcp::socket socket;
        std::vector<std::string> rooms;
        std::string chatId;  // an honest player's
        std::size_t calls = 0;
        common::LineBuffer lines{common::kMaxChatLineBytes};
        std::array<char, common::kMaxChatLineBytes> chunk{};
    };

    Client& open(const SignedIn& player, WebClient& web, common::ChatVerb greeting);
    static std::string readLine(Client& client);
    void read(Client& client);
    void sendCall(Client& client);
    void ping();
    void keepAlive();

    std::uint16_t port_;
    std::string connectKey_;
    common::RoomKeys roomKeys_;
    boost::asio::io_context context_{1};
    std::deque<Client> churners_;
    std::deque<Client> honest_;
    ChurnOutcome outcome_;
    std::optional<Stopwatch::time_point> pingSent_;
};

}  // namespace loadgen
