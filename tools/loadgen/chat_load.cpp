/*
 * Connects players to the chat port one by one, then makes them send lines at a steady rate and
 * times each until it arrives. connect() blocks until the welcome and leaves an asynchronous read
 * pending, whose handler runs only while run() drives the context, on the same thread. Each line
 * carries its sending time in its text, so measure() needs no list of lines under way. Connect
 * everybody before run(), which derives the rate and the opponents from the number of clients.
 */
#include "loadgen/chat_load.hpp"

#include <boost/asio/write.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "common/text.hpp"

namespace loadgen {
namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;
using common::ChatVerb;

constexpr std::size_t kLinesPerSecond = 2;
constexpr auto kWaitForStragglers = 5s;

}  // namespace

void ChatLoad::connect(const SignedIn& player, WebClient& web) {
    const std::string ticket = nlohmann::json::parse(web.post("/chat/ticket", player.cookie)).at("ticket");
    // The pending read keeps a reference to its client, which stays valid because a deque does not
    // move its elements when it grows at the end.
    Client& client = clients_.emplace_back(asio::ip::tcp::socket(context_), server::chatId(player.id));
    client.socket.connect({asio::ip::address_v4::loopback(), port_});
    // Otherwise small lines could be held back to be sent together, and that wait would be
    // measured too.
    client.socket.set_option(asio::ip::tcp::no_delay(true));

    const std::string hello =
        common::formatChatLine(ChatVerb::Hello, {server::loginId(player.id), ticket, connectKey_});
    boost::system::error_code error;
    asio::write(client.socket, asio::buffer(hello), error);
    std::size_t got = 0;
    if (!error) got = client.socket.read_some(asio::buffer(client.chunk), error);
    // A port that holds all it may closes a new connection at once, without a word.
    if (error)
        throw std::runtime_error("closed the next one at once (" + error.message() + "): it holds no more");
    client.lines.append({client.chunk.data(), got});
    const auto answer = common::parseChatLine(client.lines.takeLine().value_or(""));
    if (answer && answer->verb == ChatVerb::Refused)
        throw std::runtime_error("refused the next one: " + answer->fields.at(0));
    if (!answer || answer->verb != ChatVerb::Welcome)
        throw std::runtime_error("did not welcome the next one");
    read(client);
}

ChatOutcome ChatLoad::run(std::chrono::seconds duration) {
    const std::size_t perSecond = clients_.size() * kLinesPerSecond;
    const std::size_t total = perSecond * static_cast<std::size_t>(duration.count());
    outcome_.latencies.reserve(total);
    context_.poll();  // Whatever came while the others were connecting.

    const auto start = Stopwatch::now();
    while (outcome_.sent < total) {
        const std::chrono::duration<double> elapsed = Stopwatch::now() - start;
        // Follows the clock instead of counting turns, so a slow turn is made up for in the next:
        // 10,000 clients send 20,000 lines a second, and after 1.5 ms 30 are due.
        const auto due =
            std::min(total, static_cast<std::size_t>(elapsed.count() * static_cast<double>(perSecond)));
        while (outcome_.sent < due) sendNext();
        context_.run_for(1ms);
    }
    const auto deadline = Stopwatch::now() + kWaitForStragglers;
    while (outcome_.latencies.size() < total && Stopwatch::now() < deadline) context_.run_for(1ms);
    return std::move(outcome_);
}

void ChatLoad::read(Client& client) {
    client.socket.async_read_some(asio::buffer(client.chunk),
                                  [this, &client](boost::system::error_code error, std::size_t bytes) {
                                      // Leaves through the context and ends run().
                                      if (error) throw std::runtime_error("the relay dropped a player");
                                      client.lines.append({client.chunk.data(), bytes});
                                      while (const auto line = client.lines.takeLine()) measure(*line);
                                      read(client);
                                  });
}

void ChatLoad::measure(std::string_view line) {
    if (common::parseChatLine(line).value().verb != ChatVerb::Whispered) return;
    // The number after the last '[' is a count of steady clock ticks, comparable because both ends
    // are in this process.
    const Stopwatch::duration sentAt(common::parseInteger(line.substr(line.rfind('[') + 1)).value());
    outcome_.latencies.push_back(Stopwatch::now().time_since_epoch() - sentAt);
}

void ChatLoad::sendNext() {
    const std::size_t sender = outcome_.sent++ % clients_.size();
    // Half the circle away: of 10 clients, 0 writes to 5 and 5 to 0.
    const std::size_t opponent = (sender + clients_.size() / 2) % clients_.size();
    const std::string text = fmt::format("]codigo[alive]roompartida[1000000001-1000000002345]enviado[{}",
                                         Stopwatch::now().time_since_epoch().count());
    const std::string line = common::formatChatLine(ChatVerb::Whisper, {clients_[opponent].chatId, text});
    asio::write(clients_[sender].socket, asio::buffer(line));
}

}  // namespace loadgen
