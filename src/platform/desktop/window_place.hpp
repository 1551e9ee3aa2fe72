// Where a game's window opens, so that a second game on the same desktop opens beside the first.
#pragma once

#include <filesystem>

#include "platform/geometry.hpp"

namespace platform::detail {

// The top-left corner of window number `place` (from 0) on a desktop whose usable part is `desktop`. The
// first is centred; the next ones stand beside it, right, left, then further right and left, while they
// fit; the rest cascade from the centre.
Vec placeWindow(Bounds desktop, Size window, int place);

// The lowest number that no other open game holds, held until this is destroyed. A game that ends in any
// way frees its number, since the system drops its file locks.
class WindowPlace {
public:
    explicit WindowPlace(const std::filesystem::path& folder = runtimeFolder());
    WindowPlace(const WindowPlace&) = delete;
    WindowPlace& operator=(const WindowPlace&) = delete;
    ~WindowPlace();

    int number() const { return number_; }

    // The user's runtime folder, or the temporary one.
    static std::filesystem::path runtimeFolder();

private:
    int file_ = -1;
    int number_ = 0;
};

}  // namespace platform::detail
