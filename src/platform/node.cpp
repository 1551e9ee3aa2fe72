/*
 * Carries out what the handles ask for on the objects of a scene. Node::object is the gate: it
 * resolves the weak handle, and a removed object turns reads into zeros and writes into nothing.
 * Writes to what is drawn go through set, which skips equal values, or change, which marks the
 * object every time. The makers of Group share make, which adds the child to its parent before
 * filling it in. Touch listeners, keys, removal callbacks and owned state are stored in the
 * object's hooks, and PressTracker turns raw touches into presses there.
 */
#include "platform/node.hpp"

#include <utility>

#include "platform/display/scene.hpp"

namespace platform {
namespace {

using detail::Fill;
using detail::Object;

// Reads something of a live object; a dead one gives the type's zero.
template <class Read>
auto read(const Node& node, Read what) {
    const Object* object = node.object();
    using Value = std::remove_cvref_t<std::invoke_result_t<Read, const Object&>>;
    // Value is a plain copy, so no reference into the object gets out. The zero is literal: the
    // scale of a dead object reads as 0, not 1.
    return object ? Value(std::invoke(what, *object)) : Value{};
}

// For edits inside the fill or the label, which set cannot compare through a member pointer. It
// marks the object even if nothing differs.
template <class Change>
void change(const Node& node, Change how) {
    if (Object* object = node.object()) {
        how(*object);
        object->markChanged();
    }
}

// Setting what is already there draws no new frame.
template <class T>
void set(const Node& node, T Object::*field, const T& value) {
    if (Object* object = node.object(); object && object->*field != value) {
        object->*field = value;
        object->markChanged();
    }
}

// A dead group gives an empty handle, so a chain of makers on it does nothing. The parent owns the
// child; the handle returned is weak. Setup runs last and can therefore use the child's scene.
template <class Handle, class Setup>
Handle make(const Group& group, Vec at, Setup setup) {
    Object* parent = group.object();
    if (!parent) return {};
    Object& child = parent->addChild();
    child.position = at;
    setup(child);
    return Handle(child.weak_from_this());
}

// The layout is replaced, never edited, so a holder of the old one keeps it intact. Call this
// after any change to the description, or the size and the drawn lines no longer match the text.
void layOut(Object& object) {
    detail::Label& label = *object.label;
    label.layout = std::make_shared<const detail::TextLayout>(object.scene.fonts.layOut(label.desc));
    object.size = label.layout->size;
}

class PressTracker {
public:
    PressTracker(Node node, Press press) : node_(std::move(node)), press_(std::move(press)) {}

    bool operator()(const Touch& touch) {
        if (touch.phase == TouchPhase::Began) {
            // With the focus, the later phases of this touch arrive here even when the finger has
            // left the object.
            node_.takeFocus();
            hold(true, press_.began);
            return true;
        }
        // A touch that did not begin here, or whose press is already over, is let through.
        if (!held_) return false;
        // Lifting over the object releases; lifting elsewhere, or a Cancelled touch, cancels. A
        // move cancels only with cancelOnDrag and beyond the slop, and otherwise leaves the press
        // held.
        if (touch.phase == TouchPhase::Ended && detail::hits(*node_.object(), touch.at)) {
            hold(false, press_.released);
        } else if (touch.phase != TouchPhase::Moved || (press_.cancelOnDrag && touch.dragged())) {
            hold(false, press_.cancelled);
        }
        return true;
    }

private:
    // The flag and the look change before the callback runs, because the callback may remove the
    // object. Nothing after it touches the object.
    void hold(bool held, const std::function<void()>& then) {
        held_ = held;
        if (const auto& look = node_.object()->hooks->heldLook) look(held);
        if (then) then();
    }

    Node node_;
    Press press_;
    bool held_ = false;
};

}  // namespace

bool Touch::dragged() const {
    // Each axis is measured alone, and the limit itself still counts as a tap: (5, 5) from the
    // start is no drag, (5.1, 0) is.
    return std::abs(at.x - start.x) > kSlop || std::abs(at.y - start.y) > kSlop;
}

// ---- Node ----

Object* Node::object() const {
    const auto object = object_.lock();
    // Something may still hold an object that has been removed, so a successful lock is not
    // enough. The lock ends on return: use the pointer at once and do not store it.
    return object && object->alive ? object.get() : nullptr;
}

Vec Node::position() const {
    return read(*this, &Object::position);
}

Vec Node::scale() const {
    return read(*this, &Object::scale);
}

double Node::rotation() const {
    return read(*this, &Object::rotation);
}

double Node::alpha() const {
    return read(*this, &Object::alpha);
}

bool Node::visible() const {
    return read(*this, &Object::visible);
}

Size Node::size() const {
    // The extent rather than the size field, since a group is measured by its children.
    const Bounds extent = read(*this, &Object::extent);
    return {extent.width(), extent.height()};
}

Bounds Node::bounds() const {
    return read(*this, [](const Object& o) { return o.toParent()(o.extent()); });
}

Bounds Node::screenBounds() const {
    return read(*this, [](const Object& o) { return o.toScreen()(o.extent()); });
}

Vec Node::toScreen(Vec local) const {
    return read(*this, [&](const Object& o) { return o.toScreen()(local); });
}

Vec Node::fromScreen(Vec point) const {
    return read(*this, [&](const Object& o) { return o.toScreen().unmap(point); });
}

Group Node::parent() const {
    // An object without a parent gives an empty group, just as a dead one does.
    return read(*this,
                [](const Object& o) { return o.parent ? Group(o.parent->weak_from_this()) : Group(); });
}

void Node::setPosition(Vec position) const {
    set(*this, &Object::position, position);
}

void Node::setScale(Vec scale) const {
    set(*this, &Object::scale, scale);
}

void Node::setRotation(double degrees) const {
    set(*this, &Object::rotation, degrees);
}

void Node::setAnchor(Vec anchor) const {
    set(*this, &Object::anchor, anchor);
}

// Clamped before the comparison, so setting 1.5 on an opaque object stores nothing and draws no
// frame.
void Node::setAlpha(double alpha) const {
    set(*this, &Object::alpha, std::clamp(alpha, 0.0, 1.0));
}

void Node::setVisible(bool visible) const {
    set(*this, &Object::visible, visible);
}

void Node::setColor(Color color) const {
    set(*this, &Object::color, color);
}

void Node::toFront() const {
    // Inserting into the same parent detaches the object and appends it, and the last child is the
    // front one.
    parent().insert(*this);
}

void Node::toBack() const {
    change(*this, [](Object& o) {
        auto& siblings = o.parent->children;
        const auto self = std::ranges::find(siblings, o.shared_from_this());
        // Moves one child to the start and shifts those before it up by one, keeping their order:
        // A B C D with C sent back becomes C A B D.
        std::rotate(siblings.begin(), self, self + 1);
    });
}

void Node::remove() const {
    if (Object* o = object()) o->scene.remove(*o);
}

void Node::onTouch(TouchListener listener) const {
    // Listeners add up; a new one does not replace those already there.
    if (Object* o = object())
        o->ensureHooks().touch.push_back(std::make_shared<TouchListener>(std::move(listener)));
}

void Node::onPress(Press press) const {
    // The tracker is stored in the object it watches. Its handle is weak, so the two do not keep
    // each other alive.
    onTouch(PressTracker(*this, std::move(press)));
    reachLikeAPress();
}

void Node::reachLikeAPress() const {
    if (Object* o = object()) o->ensureHooks().presses = true;
}

void Node::swallowTouches() const {
    onTouch([](const Touch&) { return true; });
}

void Node::tappedByKey(std::string key) const {
    if (Object* o = object()) o->ensureHooks().keys.push_back(std::move(key));
}

void Node::takeFocus() const {
    if (Object* o = object()) o->scene.router.takeFocus(*this);
}

void Node::releaseFocus() const {
    if (Object* o = object()) o->scene.router.releaseFocus(*this);
}

void Node::onRemoved(std::function<void()> callback) const {
    if (Object* o = object()) o->ensureHooks().removed.push_back(std::move(callback));
}

void Node::keep(std::shared_ptr<void> state) const {
    // Not `object()`: state whose construction removed its owner must still last out the frame.
    if (const auto o = object_.lock()) o->ensureHooks().owned.push_back(std::move(state));
}

// ---- Image and Text ----

void Image::setFile(const std::string& file) const {
    // The size stays as it was, so a button can swap pictures without changing shape.
    change(*this, [&](Object& o) { o.fill->picture = &o.scene.pictures.find(file, Folder::Resources); });
}

void Image::setFrame(Bounds frame) const {
    change(*this, [&](Object& o) { o.fill->frame = frame; });
    setSize({frame.width(), frame.height()});
}

void Image::setSize(Size size) const {
    set(*this, &Object::size, size);
}

void Image::setCorners(const Corners& corners) const {
    change(*this, [&](Object& o) { o.fill->corners = corners; });
}

void Image::setGrey(bool grey) const {
    change(*this, [&](Object& o) { o.fill->grey = grey; });
}

void Image::setBlur(bool blur) const {
    change(*this, [&](Object& o) { o.fill->blur = blur; });
}

void Image::setMask(const Mask& mask) const {
    change(*this, [&](Object& o) {
        const detail::Picture& picture = o.scene.pictures.find(mask.file, Folder::Resources);
        o.fill->effect = detail::MaskEffect{&picture, mask.scale, mask.offset};
        // The size passed on is in the screen's density: a mask 100 by 50 at scale 2 and density 3
        // is expected at 600 by 300.
        o.scene.pictures.expect(picture, picture.natural * (mask.scale.x * o.scene.density));
    });
}

void Image::setIris(const Iris& iris) const {
    change(*this, [&](Object& o) { o.fill->effect = iris; });
}

void Image::setWipe(const Wipe& wipe) const {
    change(*this, [&](Object& o) { o.fill->effect = wipe; });
}

std::string Text::text() const {
    return read(*this, [](const Object& o) { return o.label->desc.text; });
}

void Text::setText(const std::string& text) const {
    // Returns before the costly layout, not just before the redraw.
    if (text == this->text()) return;
    change(*this, [&](Object& o) {
        o.label->desc.text = text;
        layOut(o);
    });
}

// ---- Group ----

Group Group::group(Vec at) const {
    return make<Group>(*this, at, [](Object&) {});
}

Image Group::image(const ImageDesc& desc) const {
    return make<Image>(*this, desc.at, [&](Object& o) {
        const detail::Picture& picture = o.scene.pictures.find(desc.file, desc.folder);
        // A size in the description wins over both of these; only a size that is zero both ways
        // falls back to the natural one.
        const Size natural = desc.frame ? Size{desc.frame->width(), desc.frame->height()} : picture.natural;
        o.fill = Fill{.picture = &picture, .frame = desc.frame, .grey = desc.grey};
        o.size = desc.size == Size{} ? natural : desc.size;
        o.anchor = desc.anchor;
        o.color = desc.tint;
        o.alpha = desc.alpha;
        o.scale = {desc.scale, desc.scale};
        o.rotation = desc.rotation;
        // A frame shows part of a sheet, so the whole sheet is expected at its natural size. With
        // density 2, a 200 by 100 sheet is expected at 400 by 200 whatever its frame, while an
        // unframed picture shown at 80 by 40 is expected at 160 by 80.
        o.scene.pictures.expect(picture, (desc.frame ? picture.natural : o.size) * o.scene.density);
    });
}

Image Group::rect(const RectDesc& desc) const {
    return make<Image>(*this, desc.at, [&](Object& o) {
        o.fill = Fill{.bottom = desc.bottom, .glows = desc.glows};
        o.size = desc.size;
        o.anchor = desc.anchor;
        o.color = desc.color;
        o.alpha = desc.alpha;
    });
}

Text Group::text(const TextDesc& desc) const {
    return make<Text>(*this, desc.at, [&](Object& o) {
        // The label must exist before layOut, which reads its description and sets the object's
        // size.
        o.label = std::make_unique<detail::Label>(detail::Label{desc});
        o.anchor = desc.anchor;
        o.color = desc.color;
        o.alpha = desc.alpha;
        o.rotation = desc.rotation;
        layOut(o);
    });
}

Button Group::button(const ButtonDesc& desc) const {
    return {group(desc.at), desc};
}

ScrollView Group::scrollView(const ScrollDesc& desc) const {
    return make<ScrollView>(*this, desc.topLeft, [&](Object& o) {
        o.anchor = kTopLeft;
        o.size = desc.size;
        // The content is a child group, owned by the view like any other child; the scroller gets
        // only a weak handle to it.
        o.scroller = std::make_unique<detail::Scroller>(desc, Group(o.addChild().weak_from_this()));
        o.scene.scrollViews.emplace_back(o.weak_from_this());
    });
}

void Group::insert(const Node& child) const {
    Object* target = object();
    Object* moved = child.object();
    if (!moved) return;
    // The child has nowhere to go, so it is removed rather than left where it was.
    if (!target) return child.remove();
    // Detaching takes the child out of its old parent and hands over its ownership. Its position
    // is not converted, so it moves on the screen when the two groups are placed differently.
    target->children.push_back(moved->detach());
    moved->parent = target;
    moved->markChanged();
}

std::vector<Node> Group::children() const {
    // A separate list of weak handles, so a caller can remove children while walking it.
    return read(*this,
                [](const Object& o) { return std::vector<Node>(o.children.begin(), o.children.end()); });
}

void Group::clear() const {
    Object* o = object();
    while (o && !o->children.empty()) o->scene.remove(*o->children.back());
}

// ---- Widgets ----

Button::Button(const Group& group, const ButtonDesc& desc) : Group(group) {
    // The face is made first so that the label lies in front of it.
    face_ = image({.file = desc.image, .size = desc.size});
    TextDesc label = desc.label;
    // Measured on the finished face, so a button without a size uses its picture's natural width:
    // 100 wide leaves the label 88.
    if (label.maxWidth == 0) label.maxWidth = face_.width() * 0.88;
    label_ = text(label);

    if (!*this || (desc.pressedImage.empty() && !desc.pressedLabelColor)) return;
    // PressTracker runs this as a press starts and ends. It captures handles, not objects, because
    // the button's own hooks store it.
    object()->ensureHooks().heldLook = [face = face_, label = label_, desc,
                                        resting = desc.label.color](bool held) mutable {
        if (!desc.pressedImage.empty()) face.setFile(held ? desc.pressedImage : desc.image);
        if (!desc.pressedLabelColor) return;
        // Read afresh at each press, so a label recoloured since the last one gets its new colour
        // back, not the one it was made with.
        if (held) resting = read(label, &Object::color);
        label.setColor(held ? *desc.pressedLabelColor : resting);
    };
}

Group ScrollView::content() const {
    return read(*this, [](const Object& o) { return o.scroller->content(); });
}

}  // namespace platform
