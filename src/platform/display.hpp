// The logical screen and the tree of objects on it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/node.hpp"
#include "platform/time.hpp"

namespace platform {

class Console;

namespace detail {
struct Scene;
}

// The size in logical units of a screen of so many pixels: at least 320 x 480, in the screen's proportions.
Size logicalSize(Size pixels);

// A picture or a text as the player sees it.
struct VisibleNode {
    std::string text;
    std::string image;
    Bounds bounds;  // cut to the screen and to its scroll view
    double alpha = 1;
};

class Display {
public:
    Display(Size pixels, const Files& files, Console& console);
    ~Display();

    Size size() const;
    // How far down the screen is clear of a notch or a status bar.
    double safeTop() const { return 0; }

    // The game's screens, and above them the layer of the system's own sheets.
    Group stage() const;
    Group overlay() const;

    // The size that a text would have.
    Size measure(const TextDesc& desc) const;

    // Delivers one step of the finger's travel, in logical units.
    void touch(TouchPhase phase, Vec at);
    // A key of the physical keyboard, as `Node::tappedByKey` has it. Whether it tapped anything.
    bool key(const std::string& key);

    // Moves the scroll views that are still gliding and frees what has been removed.
    void endFrame(Millis elapsed);
    // Whether anything has changed since the screen was last drawn.
    bool changed() const;

    // Back to front.
    std::vector<VisibleNode> visibleNodes() const;
    std::size_t objectCount() const;

    // For the renderer.
    detail::Scene& scene() const { return *scene_; }

private:
    std::unique_ptr<detail::Scene> scene_;
};

}  // namespace platform
