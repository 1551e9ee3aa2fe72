// What a handle points at: one object of the display tree.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/fonts.hpp"
#include "platform/display/pictures.hpp"
#include "platform/display/scroller.hpp"
#include "platform/display/transform.hpp"
#include "platform/node.hpp"

namespace platform::detail {

struct Scene;

struct MaskEffect {
    const Picture* picture;
    Vec scale;
    Vec offset;
};

// A quad: a picture, or without one a plain colour.
struct Fill {
    const Picture* picture = nullptr;
    std::optional<Bounds> frame;
    std::optional<Color> bottom;
    Corners corners;
    bool grey = false;
    bool blur = false;
    bool glows = false;
    std::variant<std::monostate, MaskEffect, Iris, Wipe> effect;
};

struct Label {
    TextDesc desc;
    std::shared_ptr<const TextLayout> layout;
};

// What few objects have, kept aside so that a sparkle stays small.
struct Hooks {
    std::vector<std::shared_ptr<TouchListener>> touch;
    std::vector<std::function<void()>> removed;
    std::vector<std::shared_ptr<void>> owned;
    std::function<void(bool held)> heldLook;
    bool presses = false;  // a control, which a finger reaches from around it when it is small
    std::vector<std::string> keys;
};

struct Object : std::enable_shared_from_this<Object> {
    explicit Object(Scene& owner) : scene(owner) {}

    Scene& scene;
    Object* parent = nullptr;
    bool alive = true;

    Vec position;
    Vec scale{1, 1};
    Vec anchor = kCentre;
    Size size;
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    Color color;

    // An object with none of these three is a plain group.
    std::optional<Fill> fill;
    std::unique_ptr<Label> label;
    std::unique_ptr<Scroller> scroller;

    std::vector<std::shared_ptr<Object>> children;
    std::unique_ptr<Hooks> hooks;

    bool isGroup() const { return !fill && !label && !scroller; }
    bool shown() const { return visible && alpha > 0; }
    Hooks& ensureHooks();
    // Asks for a new frame, unless a group above hides it anyway.
    void markChanged() const;

    Transform toParent() const { return Transform::place(position, scale, rotation); }
    Transform toScreen() const;
    // Its own rectangle, in its own coordinates.
    Bounds box() const { return boxOf(size); }
    Bounds boxOf(Size s) const {
        return {-anchor.x * s.w, -anchor.y * s.h, (1 - anchor.x) * s.w, (1 - anchor.y) * s.h};
    }
    // The same, or for a group the box around its children.
    Bounds extent() const;
    // The part of a text's box that its lines take.
    Bounds inkBox() const;

    Object& addChild();
    // Takes it out of its parent and hands it over.
    std::shared_ptr<Object> detach();
};

}  // namespace platform::detail
