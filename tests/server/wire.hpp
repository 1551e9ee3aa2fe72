// Blocking clients of the server's two ports, on loopback. No call waits for ever.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/account.hpp"

namespace server::test {

class Wire {
public:
    explicit Wire(std::uint16_t port);
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;
    ~Wire();

    void send(std::string_view bytes);

    // Nothing once the server has closed. Both throw if it stays open and silent.
    std::optional<std::string> readLine();
    std::string readUntilClosed();

    // Every line that the relay had for this connection by the time it got to a ping.
    std::vector<std::string> sync();

    // Takes at most so many bytes of what has come, without waiting for more. False once the server has
    // closed.
    bool take(std::size_t most);
    // Whether a ping still gets its answer past whatever waits for this connection, and no refusal came.
    bool served();

private:
    bool receive();

    int socket_;
    std::string received_;
};

struct Reply {
    int status = 0;  // 0 when no reply came.
    std::string headers;
    std::string body;

    nlohmann::json json() const { return nlohmann::json::parse(body); }
    // "name=value" of the cookie of that name that the reply sets, or empty.
    std::string cookie(std::string_view name = common::kSessionCookieName) const;
};

struct Ask {
    std::string method = "POST";
    std::string target;
    std::string cookie;
    std::string body;
};

Reply askRaw(std::uint16_t port, std::string_view rawRequest);
Reply ask(std::uint16_t port, const Ask& request);

}  // namespace server::test
