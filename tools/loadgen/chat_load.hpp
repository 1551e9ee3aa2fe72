// Players in pairs on the chat port, each sending the other two keep-alives a second, as in a match.
#pragma once

#include <array>
#include <cstddef>
#include <deque>

#include "common/chat_line.hpp"
#include "common/line_buffer.hpp"
#include "loadgen/latencies.hpp"
#include "loadgen/population.hpp"
#include "loadgen/web_client.hpp"

namespace loadgen {

struct ChatOutcome {
    std::size_t sent = 0;
    Latencies latencies;  // One for each line that arrived.
};

class ChatLoad {
public:
    ChatLoad(std::uint16_t port, std::string connectKey) : port_(port), connectKey_(std::move(connectKey)) {}

    // Returns once the server has welcomed the player.
    void connect(const SignedIn& player, WebClient& web);

    ChatOutcome run(std::chrono::seconds duration);

private:
    struct Client {
        boost::asio::ip::tcp::socket socket;
        std::string chatId;
        common::LineBuffer lines{common::kMaxChatLineBytes};
        std::array<char, common::kMaxChatLineBytes> chunk{};
    };

    void read(Client& client);
    void measure(std::string_view line);
    void sendNext();

    std::uint16_t port_;
    std::string connectKey_;
    boost::asio::io_context context_{1};
    std::deque<Client> clients_;
    ChatOutcome outcome_;
};

}  // namespace loadgen
