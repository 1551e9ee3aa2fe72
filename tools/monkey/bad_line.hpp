// The real web client behind a line that drops, delays and garbles replies.
#pragma once

#include <deque>
#include <map>
#include <memory>

#include "platform/random.hpp"
#include "platform/web.hpp"

namespace monkey {

// What the monkey and the line share.
struct Weather {
    platform::Random random;
    platform::Millis now{0};
    int faultsPerHundred = 0;
    int requests = 0;
    int faults = 0;
};

// Requests reach the server one at a time and within `poll`, so that their order never depends on real time.
class BadLine final : public platform::WebClient {
public:
    explicit BadLine(Weather& weather) : weather_(weather) {}

    void send(platform::WebRequest request, platform::WebListener listener) override;
    void poll() override;
    bool busy() const override { return !unsent_.empty(); }

private:
    struct Call {
        platform::WebRequest request;
        platform::WebListener listener;
    };

    void carry(Call call);
    platform::WebEvent exchange(platform::WebRequest request);

    Weather& weather_;
    const std::unique_ptr<platform::WebClient> network_ = platform::makeWebClient();
    std::deque<Call> unsent_;
    std::multimap<platform::Millis, platform::Callback> arrivals_;
};

}  // namespace monkey
