/*
 * Walks the display tree: up through the parents for the screen transform and to learn whether a
 * change can be seen, down through the children for a group's extent. A parent owns its children
 * through its list, while the pointer back is a plain one that addChild and detach keep in step.
 */
#include "platform/display/object.hpp"

#include "platform/display/scene.hpp"

namespace platform::detail {

Hooks& Object::ensureHooks() {
    if (!hooks) hooks = std::make_unique<Hooks>();
    return *hooks;
}

void Object::markChanged() const {
    if (scene.changed) return;
    // Starts at the parent, so that an object that has just hidden itself still gets a frame
    // without it.
    const Object* above = parent;
    while (above && above->shown()) above = above->parent;
    scene.changed = above == nullptr;
}

Transform Object::toScreen() const {
    return parent ? parent->toScreen() * toParent() : toParent();
}

Bounds Object::extent() const {
    if (!isGroup()) return box();
    std::optional<Bounds> all;
    for (const auto& child : children) {
        // An empty group would count as a point at its position and stretch the box towards it.
        if (child->isGroup() && child->children.empty()) continue;
        const Bounds one = child->toParent()(child->extent());
        all = all ? enclose(*all, one) : one;
    }
    return all.value_or(Bounds{});
}

Bounds Object::inkBox() const {
    const Bounds own = box();
    const Bounds& ink = label->layout->ink;
    return {own.left + ink.left, own.top + ink.top, own.left + ink.right, own.top + ink.bottom};
}

Object& Object::addChild() {
    Object& child = *children.emplace_back(std::make_shared<Object>(scene));
    child.parent = this;
    child.markChanged();
    return child;
}

std::shared_ptr<Object> Object::detach() {
    auto self = shared_from_this();
    auto& siblings = parent->children;
    // From the back, where clearing a group and most removals find it.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), self).base() - 1);
    // Must come before the parent is cleared: without one, even a removal under a hidden group
    // would ask for a frame.
    markChanged();
    parent = nullptr;
    return self;
}

}  // namespace platform::detail
