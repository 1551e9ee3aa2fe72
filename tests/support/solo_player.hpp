// A player of the single-player game, who knows which word has been dealt.
#pragma once

#include <string>

#include "common/palabras.hpp"
#include "support/player.hpp"

namespace support {

class SoloPlayer : public Player {
public:
    // At the main menu with the credits gone, on a device without adverts. `record` is JSON.
    explicit SoloPlayer(const std::string& record = "{}", Device device = {});

    // Puts this answer next in its deck, and gives its category.
    int stack(const std::string& answer);
    void openCategories();
    // Scrolls to the category's shield and taps it.
    void pressShield(int category);
    // From the main menu to a round with its free letter given and the mini hint put away.
    void play(int category);
    void play(const std::string& answer) { play(stack(answer)); }
    // The same, from the end screen.
    void playNext();

    // The entry of the round, its answer in upper case.
    common::EntradaPalabra word() const;
    void pressKeys(const std::string& keys);
    // Presses so many keys that are in neither the answer nor used.
    void miss(int times);
    void solve();
    int timesHeard(int sound) const { return timesLogged("SONIDO " + std::to_string(sound)); }

private:
    void dismissMiniHint();
};

}  // namespace support
