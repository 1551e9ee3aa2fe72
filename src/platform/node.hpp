// Handles to the objects on the screen.
//
// An object belongs to its group and lives until it, or a group above it, is removed. Handles are weak
// and cheap to copy: a handle whose object is gone is false, does nothing, and reads as zero.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "platform/geometry.hpp"

namespace platform {

namespace detail {
struct Object;
}

class Group;
template <class T>
class Owned;

// ---- Touches ----

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    // A finger that strays further than this is dragging, not tapping.
    static constexpr double kSlop = 5;

    TouchPhase phase = TouchPhase::Began;
    Vec at;
    Vec start;

    bool dragged() const;
};

// Answers true to consume the touch, false to let it through to what lies behind.
using TouchListener = std::function<bool(const Touch&)>;

// The life of a press: `began`, and then either `released` or `cancelled`. A press is cancelled when the
// finger lifts off the object, and when it drags inside a scroll view, which then takes the touch over.
// An object smaller than a fingertip, 40 units, is pressed from a 40-unit square around it too, where no
// other listener lies in front and no other control is nearer.
struct Press {
    std::function<void()> began;
    std::function<void()> released;
    std::function<void()> cancelled;
    bool cancelOnDrag = false;  // any drag cancels it, scroll view or not
};

// ---- Fills ----

// How far each corner of a picture is moved from its place.
struct Corners {
    Vec topLeft;
    Vec bottomLeft;
    Vec bottomRight;
    Vec topRight;
};

// Shows a picture only where the mask, centred on it at its natural size times `scale`, is white.
struct Mask {
    std::string file;
    Vec scale{1, 1};
    Vec offset;
};

// A round opening in the fill.
struct Iris {
    Vec centre = kCentre;  // as fractions of the object's size
    double aperture = 0;   // the radius as a fraction of the object's height: 0 closed, 1 wide open
    double smoothness = 0;
    bool showsInside = false;  // the fill is seen only inside the opening, instead of only around it
};

// Shows the fill along `direction` as far as `progress`, fading out over `smoothness`.
struct Wipe {
    Vec direction{0, 1};
    double smoothness = 0;
    double progress = 1;
};

// ---- What to make ----

struct ImageDesc {
    std::string file;
    Size size;  // zero: the natural size of the picture or of its frame
    Vec at;
    Vec anchor = kCentre;
    Color tint = kWhite;
    double alpha = 1;
    double scale = 1;
    double rotation = 0;  // degrees, clockwise
    bool grey = false;
    std::optional<Bounds> frame;  // the part of a sheet to show, in the sheet's natural units
    Folder folder = Folder::Resources;
};

struct RectDesc {
    Size size;
    Vec at;
    Vec anchor = kCentre;
    Color color = kWhite;
    std::optional<Color> bottom;  // makes a vertical gradient from `color` to this
    double alpha = 1;
    bool glows = false;  // adds its light to what lies behind it, rather than covering it
};

enum class Align { Left, Centre, Right };

// An embossed text has a light copy under its lower edge and a dark one over its upper edge.
struct Emboss {
    Color highlight = grey(1, 0.45);
    Color shadow = grey(0, 0.25);
};

// An edge all around the letters, for a text that has to be read over anything.
struct Outline {
    double width = 0;
    Color color = kInk;
};

struct TextDesc {
    std::string text;
    std::string font;  // the game's name for it; empty is the system font
    double size = 12;
    Vec at;
    Vec anchor = kCentre;
    Color color = kInk;
    // With a width the lines wrap. With a height they start at the box's top, and shrink until they fit.
    Size box;
    Align align = Align::Centre;
    bool middle = false;  // centres the lines in the box's height instead
    double maxWidth = 0;  // a text without a box shrinks until it is no wider than this
    bool embossed = false;
    Emboss emboss;
    Outline outline;
    double alpha = 1;
    double rotation = 0;
};

struct ButtonDesc {
    std::string image;
    std::string pressedImage;  // empty: the same
    Size size;
    Vec at;
    TextDesc label;  // placed from the button's centre; shrinks to fit it
    std::optional<Color> pressedLabelColor;
};

struct ScrollDesc {
    Vec topLeft;
    Size size;
    bool horizontal = false;
    bool vertical = true;
    bool bounce = false;
    double padding = 0;  // free room after the content's far end
};

// ---- Handles ----

class Node {
public:
    Node() = default;
    explicit Node(std::weak_ptr<detail::Object> object) : object_(std::move(object)) {}

    explicit operator bool() const { return object() != nullptr; }
    bool operator==(const Node& other) const { return object() == other.object(); }

    Vec position() const;
    double x() const { return position().x; }
    double y() const { return position().y; }
    Vec scale() const;
    double rotation() const;
    double alpha() const;
    bool visible() const;
    // Before its own scale and rotation; for a group, the extent of its children.
    Size size() const;
    double width() const { return size().w; }
    double height() const { return size().h; }
    // The room it takes in its parent's coordinates, and on the screen.
    Bounds bounds() const;
    Bounds screenBounds() const;
    Vec toScreen(Vec local) const;
    Vec fromScreen(Vec point) const;
    Group parent() const;

    void setPosition(Vec position) const;
    void setX(double x) const { setPosition({x, y()}); }
    void setY(double y) const { setPosition({x(), y}); }
    void setScale(Vec scale) const;
    void setScale(double scale) const { setScale({scale, scale}); }
    void setRotation(double degrees) const;
    void setAnchor(Vec anchor) const;
    // What is hidden or fully transparent takes no touches.
    void setAlpha(double alpha) const;
    void setVisible(bool visible) const;
    // A picture's tint, a rectangle's fill or a text's colour.
    void setColor(Color color) const;

    void toFront() const;
    void toBack() const;
    // Takes it off the screen with all that hangs on it: children, listeners, timers and owned state.
    void remove() const;

    // Touches go from front to back until one is consumed. A group hears those of its children.
    void onTouch(TouchListener listener) const;
    void onPress(Press press) const;
    void swallowTouches() const;
    // For an object that follows its raw touches as a press would: it is reached from around it too.
    void reachLikeAPress() const;
    // A key of the physical keyboard taps it while it is seen and no other control lies in front of it: a
    // typed character, or "\b" for Backspace.
    void tappedByKey(std::string key) const;
    // The rest of the current touch comes here and nowhere else.
    void takeFocus() const;
    void releaseFocus() const;

    // Runs once, at the end of the frame in which the object is removed.
    void onRemoved(std::function<void()> callback) const;

    // Makes a T that lives as long as this object, and until the end of that frame, so that a screen may
    // remove itself from one of its own methods. This is how a screen keeps its state.
    template <class T, class... Args>
    Owned<T> own(Args&&... args) const;

    // Wraps a callback so that it does nothing once this object is gone.
    auto guard(auto callback) const {
        return [owner = *this, callback = std::move(callback)](auto&&... args) mutable {
            if (owner) callback(std::forward<decltype(args)>(args)...);
        };
    }

    // For the platform itself; null when the object is gone.
    detail::Object* object() const;

private:
    void keep(std::shared_ptr<void> state) const;

    std::weak_ptr<detail::Object> object_;
};

// A weak handle to the state that an object owns.
template <class T>
class Owned {
public:
    Owned() = default;
    Owned(Node owner, T* state) : owner_(std::move(owner)), state_(state) {}

    // Null once the owner is gone.
    T* get() const { return owner_ ? state_ : nullptr; }

private:
    Node owner_;
    T* state_ = nullptr;
};

template <class T, class... Args>
Owned<T> Node::own(Args&&... args) const {
    auto state = std::make_shared<T>(std::forward<Args>(args)...);
    Owned<T> handle(*this, state.get());
    keep(std::move(state));
    return handle;
}

// A picture or a plain rectangle.
class Image : public Node {
public:
    using Node::Node;

    void setFile(const std::string& file) const;
    void setFrame(Bounds frame) const;  // also takes the frame's size
    void setSize(Size size) const;
    void setCorners(const Corners& corners) const;
    void setGrey(bool grey) const;
    void setBlur(bool blur) const;
    // A fill has one of these three at a time.
    void setMask(const Mask& mask) const;
    void setIris(const Iris& iris) const;
    void setWipe(const Wipe& wipe) const;
};

class Text : public Node {
public:
    using Node::Node;

    std::string text() const;
    void setText(const std::string& text) const;
};

class Button;
class ScrollView;

// Holds other objects, back to front. Each maker puts the new object in front of the rest.
class Group : public Node {
public:
    using Node::Node;

    Group group(Vec at = {}) const;
    Image image(const ImageDesc& desc) const;
    Image rect(const RectDesc& desc) const;
    Text text(const TextDesc& desc) const;
    Button button(const ButtonDesc& desc) const;
    ScrollView scrollView(const ScrollDesc& desc) const;

    // Moves an object here from wherever it is, keeping its coordinates. A group that is gone removes it.
    void insert(const Node& child) const;
    std::vector<Node> children() const;
    // Removes every child, the last first.
    void clear() const;
};

// A picture with a label, which shows its pressed look while it is held.
class Button : public Group {
public:
    Button() = default;
    Button(const Group& group, const ButtonDesc& desc);

    const Image& face() const { return face_; }
    const Text& label() const { return label_; }

private:
    Image face_;
    Text label_;
};

// A window onto a larger content, which a finger drags and flings. Its position is its top-left corner.
class ScrollView : public Node {
public:
    using Node::Node;

    // What scrolls. Its origin starts at the view's top-left corner; moving it scrolls the view.
    Group content() const;
};

}  // namespace platform
