// One seed's worth of monkeying: a new server, two new players, and a stream of random events.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "monkey/hand.hpp"
#include "monkey/tally.hpp"
#include "monkey/world.hpp"

namespace monkey {

class Episode {
public:
    // With `verbose` it prints every event.
    Episode(std::uint64_t seed, Tally& tally, bool verbose);

    // Throws std::runtime_error when the game breaks one of its promises.
    void run(int events);
    // Saves what both players see.
    void shoot(const std::filesystem::path& folder) const;

private:
    void meet();
    void stretch();
    void excursion();
    void setMood(Mood mood);

    void act(Hand& hand);
    std::string replayWhisper(Phone& from);
    void record(const Phone& phone, const std::string& kind, const std::string& detail = {});

    void checkAgreement();
    void checkLedger(const std::array<Outcome, 2>& ends);

    void goHome(Hand& hand);
    bool atHome(const Phone& phone) const;
    void checkLeftovers(Phone& phone);

    platform::Random random_;
    Tally& tally_;
    const bool verbose_;
    World world_;
    std::array<Hand, 2> hands_{Hand(world_, world_.phones[0], random_),
                               Hand(world_, world_.phones[1], random_)};
    int eventsLeft_ = 0;
};

}  // namespace monkey
