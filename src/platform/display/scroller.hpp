// How a scroll view's content follows the finger, glides on and springs back.
#pragma once

#include "platform/node.hpp"
#include "platform/time.hpp"

namespace platform::detail {

class Scroller {
public:
    Scroller(const ScrollDesc& desc, Group content) : desc_(desc), content_(std::move(content)) {}

    const Group& content() const { return content_; }

    // The finger's place is in the view's own coordinates.
    void grab(Vec finger);
    void drag(Vec finger);
    void release() { state_ = State::Gliding; }

    // Whether it glides too fast for a finger to be aiming at anything in it.
    bool flying() const;

    void step(Millis elapsed);

private:
    enum class State { Resting, Held, Gliding };

    // The nearest place at which the content leaves no gap in the view.
    Vec withinRange(Vec position) const;
    void glide(double millis);

    ScrollDesc desc_;
    Group content_;
    State state_ = State::Resting;
    Vec grip_;      // from the content's origin to the finger
    Vec previous_;  // where the content stood a frame ago
    Vec velocity_;  // units a millisecond
};

}  // namespace platform::detail
