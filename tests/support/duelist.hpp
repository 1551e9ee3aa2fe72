// A player of the online mode on a real server, who overhears the packets that reach the game.
#pragma once

#include <string>
#include <vector>

#include "common/paquete.hpp"
#include "support/subscriber.hpp"

namespace support {

struct Standing {
    std::int64_t coins = 1000;
    std::int64_t wins = 0;
    std::int64_t losses = 0;

    bool operator==(const Standing&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Standing& standing) {
        return out << standing.coins << " coins, " << standing.wins << " won, " << standing.losses << " lost";
    }
};

class Duelist : public Subscriber {
public:
    // On the main menu, logged in and not yet connected to the chat.
    Duelist(const server::LocalServer& server, const std::string& name, Device device = {});

    // From the main menu to a lobby that is connected and has listed the friends.
    void enterLobby();
    // Connects to the chat without the game's knowing, for a test that writes its packets by hand.
    void connectByHand();
    std::string chatId() const;
    void whisper(const Duelist& to, const std::string& text);

    // The texts of the packets that other players have sent this one, oldest first, which hold `part`.
    std::vector<std::string> received(const std::string& part = {}) const;
    void forgetReceived() { received_.clear(); }

    Standing standing() const;
    Standing standingAtTheServer();

    // Presses every key that the word still needs, or one that it does not have.
    void solve(const std::string& word);
    void miss(const std::string& word);

private:
    bool pressKey(char key);

    std::vector<std::string> received_;
};

}  // namespace support
