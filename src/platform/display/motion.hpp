// The properties that one transition moves, each from where it was to where it is going.
#pragma once

#include <vector>

#include "platform/timeline.hpp"

namespace platform::detail {

class Motion {
public:
    Motion(Object& object, const Tween& tween);

    // `t` runs from 0 at the start to 1 at the end.
    void apply(Object& object, double t) const;

private:
    // Finds a property in an object; null when the object does not have it (any more).
    using Property = double* (*)(Object&);

    struct Track {
        Property property;
        double from;
        double to;
    };

    void add(Object& object, std::optional<double> to, Property property);
    template <Vec Corners::*corner>
    void addCorner(Object& object, const Corners& to);

    std::vector<Track> tracks_;
};

}  // namespace platform::detail
