#include "platform/display/touch_router.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "platform/display/object.hpp"

namespace platform::detail {
namespace {

// A control smaller than a fingertip is reached from a fingertip's square around it, so that a small cross
// is as easy to hit as a large button, whatever it looks like. Every control is also reached from a rim
// around its picture, so that a finger that lands just beside it still has it.
constexpr double kFingertip = 40;
constexpr double kRim = 5;

// A listener under the finger. Those that are only within reach are `off` their picture by some distance.
struct Candidate {
    Node node;
    double off = 0;
    bool presses = false;
};

bool presses(const Object& object) {
    return object.hooks && object.hooks->presses;
}

// How far the point lies from the control's picture, when it lies within the control's reach.
std::optional<double> reach(const Object& object, const Transform& toScreen, Vec point) {
    const Bounds seen = toScreen(object.extent());
    const Vec half{std::max(seen.width() + 2 * kRim, kFingertip) / 2,
                   std::max(seen.height() + 2 * kRim, kFingertip) / 2};
    const Vec centre = seen.centre();
    if (std::abs(point.x - centre.x) > half.x || std::abs(point.y - centre.y) > half.y) return std::nullopt;
    return std::hypot(std::max({seen.left - point.x, 0.0, point.x - seen.right}),
                      std::max({seen.top - point.y, 0.0, point.y - seen.bottom}));
}

Candidate candidate(const Object& object, double off = 0) {
    return {Node(std::const_pointer_cast<Object>(object.shared_from_this())), off, presses(object)};
}

// Lists the listening objects under the point, from front to back and each group after its children, and
// the controls within whose reach it lies.
bool gather(const Object& object, const Transform& parent, Vec point, std::vector<Candidate>& found) {
    if (!object.shown()) return false;
    const Transform toScreen = parent * object.toParent();
    bool hit = !object.isGroup() && object.box().contains(toScreen.unmap(point));
    if (object.scroller && !hit) return false;
    for (const auto& child : object.children | std::views::reverse) {
        hit |= gather(*child, toScreen, point, found);
    }
    if (hit && (object.scroller || (object.hooks && !object.hooks->touch.empty()))) {
        found.push_back(candidate(object));
    } else if (!hit && presses(object)) {
        if (const auto off = reach(object, toScreen, point); off && *off > 0) {
            found.push_back(candidate(object, *off));
        }
    }
    return hit;
}

// A control's own picture comes first. Off every picture, the nearest control within reach takes the
// touch, so that two small neighbours share the room between them, unless a listener in front of it takes
// the touch first. One that lets it pass, such as a layer that only notices touches, leaves it to them.
std::vector<Node> inTurn(const std::vector<Candidate>& found) {
    std::vector<Node> listeners;
    std::optional<Candidate> nearest;
    for (const Candidate& listener : found) {
        if (listener.off > 0) {
            if (!nearest || listener.off < nearest->off) nearest = listener;
            continue;
        }
        if (nearest && !listener.presses) {
            listeners.push_back(nearest->node);
            nearest.reset();
        }
        listeners.push_back(listener.node);
    }
    if (nearest) listeners.push_back(nearest->node);
    return listeners;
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

// The frontmost object, seen, that the key taps.
const Object* tappedBy(const Object& object, const std::string& key) {
    if (!object.shown()) return nullptr;
    for (const auto& child : object.children | std::views::reverse) {
        if (const Object* tapped = tappedBy(*child, key)) return tapped;
    }
    const bool taps = object.hooks && std::ranges::find(object.hooks->keys, key) != object.hooks->keys.end();
    return taps ? &object : nullptr;
}

}  // namespace

bool hits(const Object& object, Vec point) {
    std::vector<Candidate> found;
    const Transform parent = object.parent ? object.parent->toScreen() : Transform{};
    return gather(object, parent, point, found) ||
           (presses(object) && reach(object, parent * object.toParent(), point));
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
        std::vector<Candidate> found;
        gather(root, {}, at, found);
        for (const Node& listener : inTurn(found)) {
            if (deliver(receiverFor(listener), touch)) break;
        }
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) focus_.reset();
}

bool TouchRouter::tapByKey(Object& root, const std::string& key) {
    const Object* tapped = focus_ ? nullptr : tappedBy(root, key);
    if (!tapped) return false;
    // Whatever lies in front hears the tap as it would a finger's, but no other control is pressed for it.
    const Vec at = tapped->toScreen()(tapped->extent()).centre();
    std::vector<Candidate> found;
    gather(root, {}, at, found);
    const std::vector<Node> listeners = inTurn(found);
    const auto control =
        std::ranges::find_if(listeners, [](const Node& node) { return presses(*node.object()); });
    if (control == listeners.end() || control->object() != tapped) return false;
    route(root, TouchPhase::Began, at);
    route(root, TouchPhase::Ended, at);
    return true;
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
