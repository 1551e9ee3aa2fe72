// The picture files that the display has been asked for. Their pixels are read by whoever draws them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/files.hpp"
#include "platform/geometry.hpp"

namespace platform {
class Console;
}

namespace platform::detail {

struct Picture {
    std::string name;
    std::string path;  // empty when there is no such file
    Size pixels;       // zero when the file's header does not tell
    Size natural;      // in logical units
    bool shipped = false;
    std::unique_ptr<const Picture> lighter;  // the same drawing with fewer pixels

    // The lightest rendering that is still sharp when the whole picture covers so many pixels.
    const Picture& renderingFor(Size needed) const;
};

class Pictures {
public:
    // `density` is the screen's pixels to a logical unit: only a screen denser than the usual renderings
    // reads the heavier ones, which would otherwise cost a phone their memory for nothing it can show.
    Pictures(const Files& files, Console& console, double density = 1)
        : files_(files), console_(console), density_(density) {}

    // The same object for the same file, for the life of the display.
    const Picture& find(const std::string& name, Folder folder);
    void reportUnreadable(const Picture& picture);

    // Says that a picture will soon be drawn over so many pixels.
    void expect(const Picture& picture, Size needed) {
        if (onExpect_) onExpect_(picture.renderingFor(needed));
    }
    // Whoever draws hears of every rendering as soon as it is expected, to read it ahead.
    void onExpect(std::function<void(const Picture&)> listener) { onExpect_ = std::move(listener); }

private:
    std::unique_ptr<const Picture> rendering(const Picture& picture, int density) const;
    void addHeavier(Picture& picture) const;

    const Files& files_;
    Console& console_;
    double density_;
    std::unordered_map<std::string, Picture> known_;
    std::function<void(const Picture&)> onExpect_;
};

}  // namespace platform::detail
