/*
 * Moves a scroll view's content. While the finger holds it, `drag` sets the position and `step`
 * measures the speed from it; after the release `step` glides it on until it rests within range. A
 * fling therefore has speed only if `step` ran while the content was held.
 */
#include "platform/display/scroller.hpp"

#include "platform/display/object.hpp"

namespace platform::detail {
namespace {

constexpr double kGlideMillis = 325;  // the time in which a fling loses 63 % of its speed
constexpr double kSpringMillis = 70;
constexpr double kRestingSpeed = 0.01;
constexpr double kFlyingSpeed = 0.1;
constexpr double kStretch = 0.4;  // how much of a pull past the end a bouncing view follows

double length(Vec v) {
    return std::hypot(v.x, v.y);
}

}  // namespace

void Scroller::grab(Vec finger) {
    state_ = State::Held;
    previous_ = content_.position();
    grip_ = finger - previous_;
    velocity_ = {};
}

void Scroller::drag(Vec finger) {
    const Vec wanted{desc_.horizontal ? finger.x - grip_.x : content_.x(),
                     desc_.vertical ? finger.y - grip_.y : content_.y()};
    // Within range both ends of the lerp are equal. With bounce, a pull to 50 where the limit is 0
    // shows 20.
    content_.setPosition(lerp(withinRange(wanted), wanted, desc_.bounce ? kStretch : 0));
}

bool Scroller::flying() const {
    return state_ == State::Gliding && length(velocity_) > kFlyingSpeed;
}

void Scroller::step(Millis elapsed) {
    const auto millis = static_cast<double>(elapsed.count());
    if (millis <= 0) return;
    if (state_ == State::Gliding) glide(millis);
    if (state_ == State::Held) {
        // New speed counts 60 %, earlier speed 40 %, so one uneven frame does not decide the
        // fling.
        velocity_ = lerp(velocity_, (content_.position() - previous_) * (1 / millis), 0.6);
        previous_ = content_.position();
    }
}

void Scroller::glide(double millis) {
    const Vec free = content_.position() + velocity_ * millis;
    const Vec limit = withinRange(free);
    const double spring = std::exp(-millis / kSpringMillis);
    velocity_ = velocity_ * (free == limit ? std::exp(-millis / kGlideMillis) : spring);

    const Vec next = lerp(limit, free, desc_.bounce ? spring : 0);
    const bool settled = length(velocity_) < kRestingSpeed && length(next - limit) < 0.25;
    content_.setPosition(settled ? limit : next);
    if (settled) state_ = State::Resting;
}

Vec Scroller::withinRange(Vec position) const {
    const Object* content = content_.object();
    if (!content) return position;
    const Bounds extent = content->extent();
    const auto fit = [this](double at, double view, double end) {
        // A view of 100, content ending at 300 and padding of 20 allow -220 to 0. The `min` keeps
        // the lower bound from rising above 0 for short content, which `clamp` does not permit.
        return std::clamp(at, std::min(0.0, view - end - desc_.padding), 0.0);
    };
    return {desc_.horizontal ? fit(position.x, desc_.size.w, extent.right) : position.x,
            desc_.vertical ? fit(position.y, desc_.size.h, extent.bottom) : position.y};
}

}  // namespace platform::detail
