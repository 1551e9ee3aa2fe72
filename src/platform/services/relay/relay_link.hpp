// One stay on the server's chat port, from fetching its ticket to its end. Chat and push each use one.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/chat_line.hpp"
#include "platform/services/relay/line_socket.hpp"
#include "platform/settings.hpp"
#include "platform/web.hpp"

namespace platform {

// What is sent is followed by a ping. Its answer shows both that the server has acted and that it is still
// there; like a web request's time-out, that wait runs on real time.
class RelayLink {
public:
    struct Greeting {
        common::ChatVerb verb;
        std::optional<std::string> name;  // by default, whoever the ticket was given to
    };

    // The request whose reply `open` takes. It needs the cookie.
    static WebRequest ticketRequest(const Settings& settings);

    RelayLink(const Settings& settings, Greeting greeting)
        : settings_(settings), greeting_(std::move(greeting)) {}

    void open(const WebEvent& ticketReply);
    void send(std::string_view line);

    // The lines that have arrived, the welcome first.
    std::vector<common::ChatLine> poll();

    bool busy() const { return socket_ && (unconfirmed_ || answersDue_ > 0); }

    // Why the link has ended, once it has.
    const std::optional<std::string>& ending() const { return ending_; }

private:
    using RealTime = std::chrono::steady_clock;

    void ask(std::string_view line);
    void take(common::ChatLine line, std::vector<common::ChatLine>& arrived);
    void end(std::string reason);

    const Settings& settings_;
    Greeting greeting_;
    std::unique_ptr<LineSocket> socket_;
    bool unconfirmed_ = false;
    int answersDue_ = 0;
    RealTime::time_point quietSince_;
    std::optional<std::string> ending_;
};

}  // namespace platform
