/*
 * Lock files give each running game a number, and placeWindow turns such a number into a corner by
 * arithmetic alone. The numbers are claimed by trying the files in order, without waiting, until
 * one can be locked.
 */
#include "platform/desktop/window_place.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform::detail {
namespace {

// Room for the window's frame, which the desktop draws outside the size asked for.
constexpr double kGap = 16;
constexpr double kCascade = 32;
constexpr int kMostPlaces = 16;

bool fits(Bounds desktop, Size window, double left) {
    return left >= desktop.left && left + window.w <= desktop.right;
}

}  // namespace

Vec placeWindow(Bounds desktop, Size window, int place) {
    const Vec centred{desktop.left + (desktop.width() - window.w) / 2,
                      desktop.top + (desktop.height() - window.h) / 2};
    int beside = 0;
    // On a desktop 1920 wide, a window of 400 is centred at 760. Place 1 goes to 1176 and place 2
    // to 344; two steps away neither side fits, so place 3 cascades by 32 to 792.
    for (int step = 1; fits(desktop, window, centred.x + step * (window.w + kGap)) ||
                       fits(desktop, window, centred.x - step * (window.w + kGap));
         ++step) {
        for (const int side : {1, -1}) {
            const double left = centred.x + side * step * (window.w + kGap);
            if (fits(desktop, window, left) && ++beside == place) return {left, centred.y};
        }
    }
    if (place == 0) return centred;
    const double cascade = kCascade * (place - beside);
    // The cascade stops where the window still touches the right or bottom edge. For a window
    // larger than the desktop, the inner max keeps that limit at the left or top edge.
    return {std::min(centred.x + cascade, std::max(desktop.left, desktop.right - window.w)),
            std::min(centred.y + cascade, std::max(desktop.top, desktop.bottom - window.h))};
}

WindowPlace::WindowPlace(const std::filesystem::path& folder) {
    for (int number = 0; number < kMostPlaces; ++number) {
        const std::string path =
            (folder / ("vuzezezuruza-window-" + std::to_string(number) + ".lock")).string();
        // O_CLOEXEC matters because a child process that inherited the descriptor would keep the
        // lock after the game has ended.
        const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (file < 0) continue;  // another user's, in a shared folder
        if (::flock(file, LOCK_EX | LOCK_NB) == 0) {
            file_ = file;
            number_ = number;
            return;
        }
        ::close(file);
    }
}

WindowPlace::~WindowPlace() {
    // Closing drops the lock and leaves the file for the next game. With no lock obtained, file_
    // is still -1 and the number 0.
    if (file_ >= 0) ::close(file_);
}

std::filesystem::path WindowPlace::runtimeFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) return runtime;
    return std::filesystem::temp_directory_path();
}

}  // namespace platform::detail
