// Holds what a game shows against the stored picture of that screen, and tells how far it has moved.
//
//     screens::Album album({640, 1136});
//     album.expect(player, "menu");
//
// With VUZE_REWRITE_SCREENS set in the environment it stores what it sees instead, wherever that differs.
#pragma once

#include <filesystem>
#include <source_location>
#include <string>
#include <vector>

#include "platform/geometry.hpp"
#include "screens/picture.hpp"
#include "support/player.hpp"

namespace screens {

// The share of a picture's pixels that may differ by more than `kSlack`.
inline constexpr double kAllowedShare = 0.00005;

class Album {
public:
    explicit Album(platform::Size pixels);

    // `hidden` are areas in logical units, as a `scene` gives them, which are painted over before comparing:
    // texts that others change at will, such as a word's definition.
    void expect(const support::Player& player, const std::string& screen,
                const std::vector<platform::Bounds>& hidden = {},
                std::source_location caller = std::source_location::current());

private:
    struct Files {
        std::filesystem::path stored;
        std::filesystem::path now;         // in the build's folder, only while they differ
        std::filesystem::path difference;  // the same
    };

    Files filesOf(const std::string& screen) const;
    // Without `apart`, there was nothing to compare with.
    std::string complaint(const std::string& screen, const Files& files, const Difference* apart) const;

    std::string size_;
    std::filesystem::path stored_;
    std::filesystem::path made_;
    bool rewriting_;
};

}  // namespace screens
