/*
 * Loads a relay on loopback with players who join and leave rooms at a fixed rate, while two
 * others exchange pings and whispers whose delays are collected. Setup blocks: a ticket fetched
 * over the web opens a chat connection, the greeting decides which group it belongs to, and then
 * an asynchronous read loop is started on it. The rest happens inside run, which writes calls as
 * they fall due and lets the io_context deliver answers in between. Both honest players must be
 * added before run.
 */
#include "loadgen/room_churn.hpp"

#include <boost/asio/write.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "common/chat_line.hpp"
#include "common/text.hpp"

namespace loadgen {
namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;
using common::ChatVerb, common::RoomCall;

constexpr auto kBetweenKeepAlives = std::chrono::milliseconds(1000) / RoomChurn::kKeepAlivesPerSecond;
constexpr auto kBetweenPings = 100ms;  // well inside the allowance of a connection

}  // namespace

RoomChurn::Client& RoomChurn::open(const SignedIn& player, WebClient& web, ChatVerb greeting) {
    const std::string ticket = nlohmann::json::parse(web.post("/chat/ticket", player.cookie)).at("ticket");
    // A deque keeps references to its elements valid when more are added at the end, which the
    // reads already pending on earlier clients rely on.
    std::deque<Client>& clients = greeting == ChatVerb::Rooms ? churners_ : honest_;
    Client& client = clients.emplace_back(asio::ip::tcp::socket(context_));
    client.socket.connect({asio::ip::address_v4::loopback(), port_});
    client.socket.set_option(asio::ip::tcp::no_delay(true));
    asio::write(client.socket, asio::buffer(common::formatChatLine(
                                   greeting, {server::loginId(player.id), ticket, connectKey_})));
    const auto answer = common::parseChatLine(readLine(client));
    if (!answer || answer->verb != ChatVerb::Welcome) throw std::runtime_error("the relay refused a player");
    return client;
}

std::string RoomChurn::readLine(Client& client) {
    // Bytes beyond the returned line stay in client.lines for the next call or for the
    // asynchronous reads, so nothing is lost between the two.
    while (true) {
        if (auto line = client.lines.takeLine()) return std::string(*line);
        client.lines.append({client.chunk.data(), client.socket.read_some(asio::buffer(client.chunk))});
    }
}

void RoomChurn::addChurner(const SignedIn& player, WebClient& web) {
    Client& client = open(player, web, ChatVerb::Rooms);
    const std::string name = "churn" + server::loginId(player.id);
    asio::write(client.socket, asio::buffer(common::formatRoomRequest(
                                   {.call = RoomCall::Connect, .keys = roomKeys_, .user = name})));
    for (std::size_t room = 0; room < kRoomsEach; ++room) {
        asio::write(
            client.socket,
            asio::buffer(common::formatRoomRequest(
                {.call = RoomCall::Create, .room = {.name = fmt::format("sala{}", room), .owner = name}})));
    }
    // One answer for Connect and one for each Create, five in all with four rooms; the first
    // answers Connect, so no room is taken from it.
    for (std::size_t reply = 0; reply <= kRoomsEach; ++reply) {
        const auto line = common::parseChatLine(readLine(client));
        const auto answer = line ? common::parseRoomAnswer(*line) : std::nullopt;
        if (!answer || answer->result != common::RoomResult::Success)
            throw std::runtime_error("a churner got no rooms");
        if (reply > 0) client.rooms.push_back(answer->room.value().id);
    }
    // Starts after the blocking reads, since both ways of reading share chunk and lines.
    read(client);
}

void RoomChurn::addHonest(const SignedIn& player, WebClient& web) {
    Client& client = open(player, web, ChatVerb::Hello);
    client.chatId = server::chatId(player.id);
    read(client);
}

// The first honest player's pongs and both players' keep-alives are timed; all else is dropped.
void RoomChurn::read(Client& client) {
    client.socket.async_read_some(asio::buffer(client.chunk), [this, &client](auto error, std::size_t bytes) {
        // Thrown from a handler, this comes out of run through the io_context and ends the
        // measurement.
        if (error) throw std::runtime_error("the relay dropped a player");
        client.lines.append({client.chunk.data(), bytes});
        while (const auto line = client.lines.takeLine()) {
            // Churners have no chatId; their lines are still taken so that the buffer keeps
            // draining.
            if (client.chatId.empty()) continue;
            const auto heard = common::parseChatLine(*line);
            if (heard && heard->verb == ChatVerb::Pong && pingSent_) {
                outcome_.pings.push_back(Stopwatch::now() - *std::exchange(pingSent_, {}));
            } else if (heard && heard->verb == ChatVerb::Whispered) {
                // For a line ending in enviado[1234 this reads 1234, the sender's clock count;
                // both players live in this process, so the two times share one clock.
                const Stopwatch::duration sentAt(
                    common::parseInteger(line->substr(line->rfind('[') + 1)).value_or(0));
                outcome_.keepAlives.push_back(Stopwatch::now().time_since_epoch() - sentAt);
            }
        }
        read(client);
    });
}

// As two games in a match tell each other that they are still there.
void RoomChurn::keepAlive() {
    for (std::size_t side = 0; side < 2; ++side) {
        const std::string text = fmt::format("]codigo[alive]roompartida[churn]enviado[{}",
                                             Stopwatch::now().time_since_epoch().count());
        asio::write(honest_.at(side).socket, asio::buffer(common::formatChatLine(
                                                 ChatVerb::Whisper, {honest_.at(1 - side).chatId, text})));
    }
}

// Leaves the room it is in, or joins the next of its own, in as few bytes as the service reads, so that
// the relay's allowance for a connection lets the calls through.
void RoomChurn::sendCall(Client& client) {
    // With four rooms, calls 0 and 1 join and leave room 0, calls 2 and 3 room 1, and call 8 is
    // back at room 0.
    const std::string& room = client.rooms[(client.calls / 2) % client.rooms.size()];
    const char* const call = client.calls++ % 2 == 0 ? "join" : "leave";
    asio::write(client.socket,
                asio::buffer(fmt::format("ROOM\t{}\t{{\"room\":{{\"id\":\"{}\"}}}}\n", call, room)));
}

void RoomChurn::ping() {
    pingSent_ = Stopwatch::now();
    asio::write(honest_.at(0).socket, asio::buffer(common::formatChatLine(ChatVerb::Ping)));
}

ChurnOutcome RoomChurn::run(std::chrono::seconds duration, int callsPerSecond) {
    context_.poll();
    const auto start = Stopwatch::now();
    const auto end = start + duration;
    const double perSecond = static_cast<double>(churners_.size()) * callsPerSecond;
    std::size_t sent = 0;
    auto nextPing = start;
    auto nextKeepAlive = start;
    while (Stopwatch::now() < end) {
        const std::chrono::duration<double> elapsed = Stopwatch::now() - start;
        // Counted from the start, so a late turn of the loop catches up: 100 churners at 5 calls a
        // second owe 50 calls after 0.1 s. Without churners it stays 0, and the modulo below is
        // not reached.
        const auto due = static_cast<std::size_t>(elapsed.count() * perSecond);
        while (sent < due) sendCall(churners_[sent++ % churners_.size()]);
        if (!pingSent_ && Stopwatch::now() >= nextPing) {
            ping();
            nextPing = Stopwatch::now() + kBetweenPings;
        }
        if (Stopwatch::now() >= nextKeepAlive) {
            keepAlive();
            nextKeepAlive += kBetweenKeepAlives;
        }
        context_.run_for(1ms);
    }
    // The last ping may still be waiting; a slow pong counts if it comes within a minute.
    const auto deadline = Stopwatch::now() + 60s;
    while (pingSent_ && Stopwatch::now() < deadline) context_.run_for(1ms);
    return std::move(outcome_);
}

}  // namespace loadgen
