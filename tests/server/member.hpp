// A player with an account, who talks to the server as the game does.
#pragma once

#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "common/query.hpp"
#include "server/sandbox/local_server.hpp"
#include "server/wire.hpp"

namespace server::test {

using Json = nlohmann::json;

// The accented letter also takes non-ASCII text through the registration form.
inline constexpr const char* kPassword = "contraseña secreta";

Reply signIn(std::uint16_t port, const std::string& path, const std::string& name,
             const std::string& password = kPassword);

// Holds one player's credentials and at most one main chat connection. The constructor registers a
// new account, so creating a Member already changes the server.
struct Member {
    Member(std::uint16_t httpPort, const std::string& name);

    Reply call(const std::string& script, const common::Query& query = {}) const;
    Reply upload(const std::string& script, const std::string& record, common::Query query = {}) const;

    // A script that takes "desde" and "hacia".
    Reply actOn(const Member& other, const std::string& script, common::Query query = {}) const;
    void block(const Member& other, const std::string& decision = "si") const;
    void befriend(const Member& other) const;
    // Passes the amount on unchecked, so tests can ask for too much or for a negative sum.
    Reply claim(int coins) const;

    Json lobby() const { return call("versus/amigosonline.php", {{"id", id}}).json(); }
    // Asks the server anew on each call, so a value kept from before an action can be compared
    // with a later one.
    Json balances() const { return lobby()["midata"][0]; }
    Json inbox() const { return call("versus/getmensajes.php", {{"id", id}}).json()["data"]; }

    std::string ticket() const;
    // Hands the connection to the caller and leaves chat alone, which allows a second one beside
    // it.
    std::unique_ptr<Wire> open(const LocalServer& server, const std::string& verb) const;
    // The new connection is greeted before the assignment closes the old one.
    void connect(const LocalServer& server) { chat = open(server, "HELLO"); }

    // Returns once the relay has dealt with it.
    void whisper(const Member& to, const std::string& text);

    std::uint16_t port;
    std::string id;
    std::string chatId;
    std::string cookie;
    std::unique_ptr<Wire> chat;
};

struct ThreePlayers : testing::Test {
    void connectAll();

    // Declared before the players because they register on its port, and destroyed after them.
    // They register in this order, which gives Ana the id 1.
    LocalServer server;
    Member ana{server.httpPort(), "Ana María"};
    Member beto{server.httpPort(), "Beto"};
    Member cleo{server.httpPort(), "Cleo"};
};

// One field of every row.
std::vector<Json> column(const Json& rows, const std::string& key);

}  // namespace server::test
