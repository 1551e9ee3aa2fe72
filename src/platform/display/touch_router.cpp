#include "platform/display/touch_router.hpp"

#include <ranges>

#include "platform/display/object.hpp"

namespace platform::detail {
namespace {

// Lists the listening objects under the point, from front to back and each group after its children.
bool gather(const Object& object, const Transform& parent, Vec point, std::vector<Node>& listeners) {
    if (!object.shown()) return false;
    const Transform toScreen = parent * object.toParent();
    bool hit = !object.isGroup() && object.box().contains(toScreen.unmap(point));
    if (object.scroller && !hit) return false;
    for (const auto& child : object.children | std::views::reverse) {
        hit |= gather(*child, toScreen, point, listeners);
    }
    if (hit && (object.scroller || (object.hooks && !object.hooks->touch.empty()))) {
        listeners.emplace_back(std::const_pointer_cast<Object>(object.shared_from_this()));
    }
    return hit;
}

Node enclosingScrollView(const Node& node) {
    Node above = node.parent();
    while (above && !above.object()->scroller) above = above.parent();
    return above;
}

// A finger that lands on a flying list stops it, rather than pressing the row that happens to pass.
Node receiverFor(const Node& listener) {
    const Node view = enclosingScrollView(listener);
    return view && view.object()->scroller->flying() ? view : listener;
}

void scroll(Scroller& scroller, TouchPhase phase, Vec finger) {
    switch (phase) {
        case TouchPhase::Began: return scroller.grab(finger);
        case TouchPhase::Moved: return scroller.drag(finger);
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: return scroller.release();
    }
}

}  // namespace

bool hits(const Object& object, Vec point) {
    std::vector<Node> listeners;
    return gather(object, object.parent ? object.parent->toScreen() : Transform{}, point, listeners);
}

void TouchRouter::route(Object& root, TouchPhase phase, Vec at) {
    if (phase == TouchPhase::Began) {
        // A touch whose end was never reported.
        if (focus_) route(root, TouchPhase::Cancelled, at);
        start_ = at;
    }
    const Touch touch{phase, at, start_};
    if (focus_) {
        routeToFocus(touch);
    } else {
        std::vector<Node> listeners;
        gather(root, {}, at, listeners);
        for (const Node& listener : listeners) {
            if (deliver(receiverFor(listener), touch)) break;
        }
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) focus_.reset();
}

void TouchRouter::releaseFocus(const Node& node) {
    if (focus_ == node) focus_.reset();
}

void TouchRouter::routeToFocus(const Touch& touch) {
    const Node holder = *focus_;
    const Node view = enclosingScrollView(holder);
    if (view && touch.phase == TouchPhase::Moved && touch.dragged() && !holder.object()->scroller) {
        deliver(holder, {TouchPhase::Cancelled, touch.at, touch.start});
        deliver(view, {TouchPhase::Began, touch.start, touch.start});
        deliver(view, touch);
    } else {
        deliver(holder, touch);
    }
}

bool TouchRouter::deliver(const Node& node, const Touch& touch) {
    Object* object = node.object();
    if (!object) return false;
    if (object->scroller) {
        if (touch.phase == TouchPhase::Began) focus_ = node;
        if (focus_ == node) scroll(*object->scroller, touch.phase, node.fromScreen(touch.at));
        return true;
    }
    if (!object->hooks) return false;
    bool consumed = false;
    // A copy, since a listener may add another.
    for (const auto listeners = object->hooks->touch; const auto& listener : listeners) {
        if (object->alive) consumed |= (*listener)(touch);
    }
    return consumed;
}

}  // namespace platform::detail
