/*
 * Compares what a player sees with a picture stored for that screen and size, and fails the test
 * when too many pixels differ. A capture is reduced, its changeable areas are painted over, and
 * the result is compared. Depending on the rewriting switch, a difference either replaces the
 * stored picture or leaves the new one and a difference image for a person to look at.
 */
#include "screens/album.hpp"

#include <cstdlib>

#include <fmt/format.h>

#include "platform/platform.hpp"

namespace screens {
namespace {

constexpr const char* kRewrite = "tools/screens/rewrite";

bool rewriting() {
    const char* wanted = std::getenv("VUZE_REWRITE_SCREENS");
    // getenv gives null for a variable that is not set, and an empty value counts as not set.
    return wanted && *wanted;
}

// In the picture's pixels, a little wider, for what a text draws past its box.
platform::Bounds inPixels(const platform::Bounds& area, double scale) {
    constexpr double kMargin = 1;
    return {(area.left - kMargin) * scale, (area.top - kMargin) * scale, (area.right + kMargin) * scale,
            (area.bottom + kMargin) * scale};
}

Picture shoot(const support::Player& player, const std::vector<platform::Bounds>& hidden) {
    Picture picture = reduced(player.pilot().capture());
    const double scale = picture.width / player.platform().display.size().w;
    // Stored pictures come through here too, with their areas already painted over. Changing the
    // hidden areas of a screen can therefore make it differ from its stored picture.
    for (const platform::Bounds& area : hidden) paintOver(picture, inPixels(area, scale));
    return picture;
}

void forget(const std::filesystem::path& file) {
    // The file is usually absent, and failing to remove it must not throw into a test.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

}  // namespace

Album::Album(platform::Size pixels)
    : size_(fmt::format("{}x{}", pixels.w, pixels.h)),
      stored_(VUZE_STORED_SCREENS),
      made_(VUZE_NEW_SCREENS),
      rewriting_(rewriting()) {}

void Album::expect(const support::Player& player, const std::string& screen,
                   const std::vector<platform::Bounds>& hidden, std::source_location caller) {
    const Files files = filesOf(screen);
    const Picture now = shoot(player, hidden);
    const auto old = readPicture(files.stored);
    // A missing picture counts as wholly different, a share of 1, so it takes the same path as a
    // changed one.
    const Difference apart = old ? compare(*old, now) : Difference{.share = 1};
    // Done before the early return, so that a screen that matches again leaves no pictures from an
    // earlier failure.
    forget(files.now);
    forget(files.difference);
    if (apart.share <= kAllowedShare) return;

    if (rewriting_) {
        // Reached only beyond the allowed share, so small differences never touch the stored
        // pictures.
        if (!writePicture(now, files.stored)) ADD_FAILURE() << "Cannot write " << files.stored;
        return;
    }
    writePicture(now, files.now);
    if (old) writePicture(apart.picture, files.difference);
    // Reported at the line that asked for the screen. The failure does not stop the test, so later
    // screens are still compared.
    ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line()))
        << complaint(screen, files, old ? &apart : nullptr);
}

Album::Files Album::filesOf(const std::string& screen) const {
    // The size is part of the name, so a screen "menu" at 640 by 960 is menu-640x960.png and does
    // not clash with other sizes.
    const std::string name = screen + '-' + size_;
    return {stored_ / (name + ".png"), made_ / (name + ".png"), made_ / (name + "-difference.png")};
}

std::string Album::complaint(const std::string& screen, const Files& files, const Difference* apart) const {
    const std::string what = fmt::format("Screen \"{}\" at {}", screen, size_);
    const std::string advice =
        fmt::format("\nIf the change is wanted, {} stores the new pictures.", kRewrite);
    if (!apart) {
        return fmt::format("{} has no stored picture {}\n  now:        {}{}", what, files.stored.string(),
                           files.now.string(), advice);
    }
    // Shares are fractions from 0 to 1 and are multiplied by 100 for the message: 0.002 reads
    // 0.200%.
    return fmt::format(
        "{} has changed: {} pixels ({:.3f}%) differ by more than {} levels, by up to {}, where {:.3f}% may."
        "\n  stored:     {}\n  now:        {}\n  difference: {}{}",
        what, apart->pixels, 100 * apart->share, kSlack, apart->levels, 100 * kAllowedShare,
        files.stored.string(), files.now.string(), files.difference.string(), advice);
}

}  // namespace screens
