// A web that answers as the test says, and remembers what it was asked.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/web.hpp"

namespace support {

struct Reply {
    int status = 200;
    std::string body;
    platform::Headers headers;
    bool error = false;  // no connection, or a time-out
};

// The bytes of an uploaded file are in `body`.
struct Request : platform::WebRequest {
    // The decoded value of a query parameter.
    std::optional<std::string> param(const std::string& name) const;
};

// Every `part` is a piece of the address, and the newest rule that fits wins. A request that fits none
// fails as if the device were offline. Rules are looked up at the next poll, so those for the start-up's
// requests can be set after the game has been made.
class ScriptedWeb {
public:
    void answer(const std::string& part, std::string body) { reply(part, {.body = std::move(body)}); }
    void fail(const std::string& part) { reply(part, {.error = true}); }
    void reply(const std::string& part, Reply reply);
    void serve(const std::string& part, std::function<Reply(const Request&)> handler);

    // Leaves such requests unanswered, without making the pilot wait for them.
    void hold(const std::string& part);
    // Gives the oldest such request that is unanswered its reply, at the next poll. Fails the test if there
    // is none. Later ones are still held.
    void release(const std::string& part, Reply reply = {});

    // Oldest first.
    std::vector<Request> requests(const std::string& part = {}) const;
    int count(const std::string& part = {}) const { return static_cast<int>(requests(part).size()); }
    // Fails the test if there is none.
    Request last(const std::string& part = {}) const;
    void forgetRequests() { sent_.clear(); }

    // For one platform at a time, which this must outlive. Its unanswered requests end with it.
    std::unique_ptr<platform::WebClient> client();

private:
    class Client;

    struct Rule {
        std::string part;
        std::function<Reply(const Request&)> handler;  // none holds the request
    };

    struct Call {
        Request request;
        platform::WebListener listener;
        bool held = false;
        std::optional<Reply> reply;
    };

    void receive(platform::WebRequest request, platform::WebListener listener);
    void decide(Call& call) const;
    void deliverReplies();

    std::vector<Rule> rules_;
    std::vector<Request> sent_;
    std::vector<Call> open_;
};

}  // namespace support
