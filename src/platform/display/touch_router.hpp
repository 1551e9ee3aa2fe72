// Decides which objects hear each step of a touch.
#pragma once

#include <optional>
#include <string>

#include "platform/node.hpp"

namespace platform::detail {

// Whether a point of the screen lies on the object or, for a group, on one of its children.
bool hits(const Object& object, Vec point);

class TouchRouter {
public:
    void route(Object& root, TouchPhase phase, Vec at);
    // Taps the frontmost object that this key taps, where no other control lies in front of it, as a
    // finger would. Not while a finger is down.
    bool tapByKey(Object& root, const std::string& key);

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
