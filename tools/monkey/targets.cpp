/*
 * Lists what a finger could reach on the current screen. Survey walks the scene tree from front to
 * back and gathers the scrollers and whatever takes touches, keeping the box of each as a cover
 * for what comes later. Something counts as reachable when no cover in front of it contains its
 * centre. targetsOn() then names the bare faces after a text centred on the same spot.
 */
#include "monkey/targets.hpp"

#include <algorithm>
#include <ranges>

#include "platform/display.hpp"
#include "platform/display/scene.hpp"

namespace monkey {
namespace {

using platform::Bounds;
using platform::detail::Object;
using platform::detail::Transform;

// The first text wins, while each picture replaces the one before it, so the last one stays. Any
// text beats a picture.
std::string nameOf(const Object& target) {
    std::string text;
    std::string picture;
    const auto note = [&](const Object& object, const auto&...) {
        if (object.label && text.empty()) text = object.label->desc.text;
        if (object.fill && object.fill->picture) picture = object.fill->picture->name;
    };
    platform::detail::forEachShown(target, {}, 1, target.scene.screen(), note);
    return text.empty() ? picture : text;
}

// Some bare layers only watch the touches go by. A cancelled touch finds them out without setting anything
// off.
bool letsTouchesThrough(const Object& layer) {
    const auto consumes = [](const auto& listener) {
        return (*listener)({.phase = platform::TouchPhase::Cancelled});
    };
    return layer.fill && !layer.fill->picture && layer.size.w >= layer.scene.size.w &&
           std::ranges::none_of(layer.hooks->touch, consumes);
}

class Survey {
public:
    void walk(const Object& object, const Transform& parent, Bounds clip) {
        if (!object.shown()) return;
        const Transform toScreen = parent * object.toParent();
        if (object.scroller) clip = platform::detail::overlap(clip, toScreen(object.box()));
        // Counted before the children are walked, so that an object's own children, which lie in
        // front of it, do not hide it.
        const std::size_t inFront = covered_.size();
        for (const auto& child : object.children | std::views::reverse) walk(*child, toScreen, clip);

        if (!object.scroller && (!object.hooks || object.hooks->touch.empty())) return;
        const Bounds box = platform::detail::overlap(clip, toScreen(object.extent()));
        if (box.empty() || letsTouchesThrough(object)) return;
        const auto hides = [&box](const Bounds& cover) { return cover.contains(box.centre()); };
        // Only the centre matters, since that is where the target will be touched: a cover
        // spanning 0 to 100 hides a button from 60 to 120, centred on 90, but not one from 80 to
        // 180.
        if (std::ranges::none_of(covered_ | std::views::take(inFront), hides)) {
            targets.push_back(
                {object.scroller ? "" : nameOf(object), box.centre(), object.scroller != nullptr});
        }
        covered_.push_back(box);
    }

    std::vector<Target> targets;

private:
    std::vector<Bounds> covered_;
};

// A plain face may have its label beside it in the tree.
std::string textAt(platform::Vec centre, const platform::Display& display) {
    for (const platform::VisibleNode& node : display.visibleNodes()) {
        const platform::Vec apart = node.bounds.centre() - centre;
        if (!node.text.empty() && std::abs(apart.x) + std::abs(apart.y) < 1) return node.text;
    }
    return {};
}

}  // namespace

std::vector<Target> targetsOn(const platform::Display& display) {
    Survey survey;
    survey.walk(*display.scene().root, {}, display.scene().screen());
    for (Target& target : survey.targets) {
        if (target.name.empty() && !target.scrolls) target.name = textAt(target.at, display);
    }
    // A member of a local variable is not moved on return by itself, so without the move the list
    // would be copied.
    return std::move(survey.targets);
}

}  // namespace monkey
