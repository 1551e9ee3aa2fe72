/*
 * Puts one interface over the scene, which holds the object tree, the fonts and the touch router.
 * Touches, keys and queries about the tree start from the same root, whose two children, made by
 * the constructor, are the stage and the overlay. A frame ends with `endFrame`, which must free
 * removed objects before it moves the scroll views.
 */
#include "platform/display.hpp"

#include "platform/display/scene.hpp"

namespace platform {
namespace {

using detail::Object;

// Leaves out the object it is given, so a new display counts two: the stage and the overlay.
std::size_t countBelow(const Object& object) {
    std::size_t count = object.children.size();
    for (const auto& child : object.children) count += countBelow(*child);
    return count;
}

}  // namespace

Size logicalSize(Size pixels) {
    // Multiplying first keeps a whole result from being rounded up by a stray last bit.
    const double ratio = pixels.h / pixels.w;
    // One side stays at its minimum and the other grows: 640 x 1136 pixels give 320 x 568, and 768
    // x 1024 give 360 x 480.
    return {ratio > 1.5 ? 320 : std::ceil(480 * pixels.w / pixels.h),
            ratio < 1.5 ? 480 : std::ceil(320 * pixels.h / pixels.w)};
}

Display::Display(Size pixels, const Files& files, Console& console)
    : scene_(std::make_unique<detail::Scene>(pixels, files, console)) {
    // The order matters: `stage` takes the first child and `overlay` the last, so a third child of
    // the root would become the overlay.
    scene_->root->addChild();
    scene_->root->addChild();
}

Display::~Display() = default;

Size Display::size() const {
    return scene_->size;
}

Group Display::stage() const {
    return Group(scene_->root->children.front());
}

Group Display::overlay() const {
    return Group(scene_->root->children.back());
}

Size Display::measure(const TextDesc& desc) const {
    return scene_->fonts.layOut(desc).size;
}

void Display::touch(TouchPhase phase, Vec at) {
    scene_->router.route(*scene_->root, phase, at);
}

bool Display::key(const std::string& key) {
    return scene_->router.tapByKey(*scene_->root, key);
}

void Display::endFrame(Millis elapsed) {
    scene_->collect();
    // A handle tests false once its object is gone, so this has to come after `collect` and before
    // the loop, which dereferences every handle that is left.
    std::erase_if(scene_->scrollViews, [](const Node& view) { return !view; });
    for (const Node& view : scene_->scrollViews) view.object()->scroller->step(elapsed);
}

bool Display::changed() const {
    return scene_->changed;
}

std::vector<VisibleNode> Display::visibleNodes() const {
    std::vector<VisibleNode> nodes;
    const auto add = [&](const Object& object, const detail::Transform& toScreen, double alpha,
                         const Bounds& clip) {
        if (object.fill && !object.fill->picture) return;
        const Bounds bounds = detail::overlap(toScreen(object.label ? object.inkBox() : object.box()), clip);
        if (bounds.empty()) return;
        nodes.push_back({.text = object.label ? object.label->desc.text : "",
                         .image = object.fill ? object.fill->picture->name : "",
                         .bounds = bounds,
                         .alpha = alpha * object.color.a});
    };
    detail::forEachShown(*scene_->root, {}, 1, scene_->screen(), add);
    return nodes;
}

std::size_t Display::objectCount() const {
    return countBelow(*scene_->root);
}

}  // namespace platform
