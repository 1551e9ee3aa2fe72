// A player with an account on a real server, made by touch as anybody's would be.
//
//     server::LocalServer server;
//     support::Subscriber ana(server, "Ana"), beto(server, "Beto");
//     ana.keepPaceWith(beto);
#pragma once

#include <string>

#include "server/sandbox/local_server.hpp"
#include "support/player.hpp"

namespace support {

class Subscriber : public Player {
public:
    enum class Account { New, Existing };

    // Signs in through the online button. A new account ends on the bare main menu, logged in to the game
    // server; an existing one ends wherever the server's answer leads. The record must be past the welcome.
    Subscriber(const server::LocalServer& server, const std::string& name, Device device = {},
               Account account = Account::New);

    std::string id() const;

    // Sends a friend request and has it accepted, without leaving the screen that either is on.
    void befriend(Subscriber& other);
};

}  // namespace support
