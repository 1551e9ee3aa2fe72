// The web client. It never blocks a frame, and its listeners run on the game's thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/time.hpp"

namespace platform {

using Headers = std::vector<std::pair<std::string, std::string>>;

enum class Method { Get, Post, Put };

struct WebRequest {
    Method method = Method::Get;
    std::string url;  // http or https
    Millis timeout{30'000};
    Headers headers;
    std::string body;
    std::string uploadPath;    // a file whose bytes, as they are now, are the body
    std::string downloadPath;  // a file that a 2xx reply replaces whole
    bool progress = false;     // also report the Began and Progress phases
    bool awaited = false;      // the player has asked for it and is waiting
};

struct WebEvent {
    enum class Phase { Began, Progress, Ended };

    Phase phase = Phase::Ended;
    bool error = false;  // no connection or one lost before the reply, a time-out, or too large a reply
    int status = 0;
    std::string body;
    Headers headers;  // names in lower case
    std::size_t bytesSent = 0;

    bool ended() const { return phase == Phase::Ended; }
    bool ok() const { return ended() && !error && status >= 200 && status < 300; }
};

using WebListener = std::function<void(const WebEvent&)>;

class WebClient {
public:
    virtual ~WebClient() = default;

    // Every request ends in exactly one Ended event, and never from inside this call.
    virtual void send(WebRequest request, WebListener listener) = 0;
    // Moves the transfers on and delivers their events.
    virtual void poll() = 0;
    // Whether a request is still in flight.
    virtual bool busy() const = 0;
};

// Whether it is an http or https address, with no blank or control character in it.
bool isWebAddress(std::string_view url);

// The real client. It keeps no cookies, and never redirects a request that carries one, or a body. Nor does
// it send a request twice, since the server may have acted on one whose reply was lost. The network's library
// is loaded when the first request is sent, which waits for it.
std::unique_ptr<WebClient> makeWebClient();

}  // namespace platform
