// Everything behind a Display: the tree, its pictures and fonts, and the finger.
#pragma once

#include <memory>
#include <vector>

#include "platform/display/object.hpp"
#include "platform/display/touch_router.hpp"

namespace platform::detail {

struct Scene {
    Scene(Size pixels, const Files& files, Console& console);
    ~Scene();

    // Ends an object's life now; its memory waits for `collect`.
    void remove(Object& object);
    void collect();

    Bounds screen() const { return {0, 0, size.w, size.h}; }

    const Size size;
    const double density;  // pixels to a logical unit
    Pictures pictures;
    Fonts fonts;
    TouchRouter router;
    bool changed = true;

    std::shared_ptr<Object> root;
    std::vector<std::shared_ptr<Object>> removed;
    std::vector<Node> scrollViews;
};

// Calls `visit(object, toScreen, alpha, clip)` for every shown picture, rectangle and text, back to front.
template <class Visit>
void forEachShown(const Object& object, const Transform& parent, double alpha, Bounds clip, Visit&& visit) {
    if (!object.shown()) return;
    const Transform toScreen = parent * object.toParent();
    alpha *= std::min(object.alpha, 1.0);
    if (object.fill || object.label) return visit(object, toScreen, alpha, clip);
    if (object.scroller) clip = overlap(clip, toScreen(object.box()));
    if (clip.empty()) return;
    for (const auto& child : object.children) forEachShown(*child, toScreen, alpha, clip, visit);
}

}  // namespace platform::detail
