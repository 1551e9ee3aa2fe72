/*
 * Turns a Tween into tracks, each pairing a function that finds one double in an object with the
 * value found there at construction and the value to reach. The start values are read once; apply
 * then writes the blend for a given t to whatever properties it can still find, and asks for a
 * frame.
 */
#include "platform/display/motion.hpp"

#include "platform/display/scene.hpp"

namespace platform::detail {
namespace {

template <class Effect, double Effect::*parameter>
double* effectParameter(Object& object) {
    // Null when there is no fill or its effect is of another kind; add then makes no track.
    Effect* effect = object.fill ? std::get_if<Effect>(&object.fill->effect) : nullptr;
    return effect ? &(effect->*parameter) : nullptr;
}

}  // namespace

template <Vec Corners::*corner>
void Motion::addCorner(Object& object, const Corners& to) {
    // These lookups read the fill without testing it, so there must be one now and for as long as
    // the motion is applied.
    add(object, (to.*corner).x, [](Object& o) { return &(o.fill->corners.*corner).x; });
    add(object, (to.*corner).y, [](Object& o) { return &(o.fill->corners.*corner).y; });
}

Motion::Motion(Object& object, const Tween& tween) {
    add(object, tween.x, [](Object& o) { return &o.position.x; });
    add(object, tween.y, [](Object& o) { return &o.position.y; });
    // An axis's own scale beats the common one: scale 2 with xScale 3 moves x to 3 and y to 2.
    add(object, tween.xScale ? tween.xScale : tween.scale, [](Object& o) { return &o.scale.x; });
    add(object, tween.yScale ? tween.yScale : tween.scale, [](Object& o) { return &o.scale.y; });
    add(object, tween.alpha, [](Object& o) { return &o.alpha; });
    add(object, tween.rotation, [](Object& o) { return &o.rotation; });
    add(object, tween.width, [](Object& o) { return &o.size.w; });
    add(object, tween.height, [](Object& o) { return &o.size.h; });
    add(object, tween.aperture, effectParameter<Iris, &Iris::aperture>);
    add(object, tween.progress, effectParameter<Wipe, &Wipe::progress>);
    if (tween.corners && object.fill) {
        addCorner<&Corners::topLeft>(object, *tween.corners);
        addCorner<&Corners::bottomLeft>(object, *tween.corners);
        addCorner<&Corners::bottomRight>(object, *tween.corners);
        addCorner<&Corners::topRight>(object, *tween.corners);
    }
}

void Motion::add(Object& object, std::optional<double> to, Property property) {
    if (!to) return;
    if (const double* from = property(object)) tracks_.push_back({property, *from, *to});
}

void Motion::apply(Object& object, double t) const {
    for (const Track& track : tracks_) {
        // Looked up afresh each time, as an effect may have been replaced since. At t = 1
        // std::lerp gives exactly `to`.
        if (double* value = track.property(object)) *value = std::lerp(track.from, track.to, t);
    }
    object.markChanged();
}

}  // namespace platform::detail
