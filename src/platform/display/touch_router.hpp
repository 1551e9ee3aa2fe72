// Decides which objects hear each step of a touch.
#pragma once

#include <optional>

#include "platform/node.hpp"

namespace platform::detail {

// Whether a point of the screen lies on the object or, for a group, on one of its children.
bool hits(const Object& object, Vec point);

class TouchRouter {
public:
    void route(Object& root, TouchPhase phase, Vec at);

    void takeFocus(const Node& node) { focus_ = node; }
    void releaseFocus(const Node& node);

private:
    void routeToFocus(const Touch& touch);
    bool deliver(const Node& node, const Touch& touch);

    Vec start_;
    // Stays set when its object is removed, so that the rest of that touch falls on nothing.
    std::optional<Node> focus_;
};

}  // namespace platform::detail
