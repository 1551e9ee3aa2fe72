// The finger on one phone: what it chooses to touch, and how.
#pragma once

#include <map>
#include <set>
#include <string>

#include "monkey/targets.hpp"
#include "monkey/world.hpp"

namespace monkey {

// What the monkey is after for a while. Blind chance would hardly ever bring two players to one board.
enum class Mood { Solo, Online, Social, Wild, Homesick };

class Hand {
public:
    Hand(World& world, Phone& phone, platform::Random& random)
        : world_(world), phone_(phone), random_(random) {}

    void setMood(Mood mood);

    // Each tells what it did.
    std::string touchSomething();
    std::string tapAnywhere();
    std::string dragAnywhere();
    // Down, up or moved, with no regard for what came before.
    std::string fumble();

    Phone& phone() const { return phone_; }

private:
    double appealOf(const Target& target) const;
    const Target& choose(const std::vector<Target>& targets);
    void use(const Target& target);
    void drag(platform::Vec from, platform::Vec by);
    platform::Vec anywhere();

    World& world_;
    Phone& phone_;
    platform::Random& random_;
    Mood mood_ = Mood::Wild;
    std::map<std::string, int> touched_;  // in this mood
};

}  // namespace monkey
