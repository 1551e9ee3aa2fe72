// A world of falling bodies that moves display objects, whatever groups they lie in.
#pragma once

#include <memory>

#include "platform/node.hpp"

namespace platform {

class Timeline;

struct Material {
    double density = 1;
    double friction = 0.3;
    double bounce = 0.2;
};

// Runs at a fixed step from its construction to its destruction. A body goes with its object.
class Physics {
public:
    static constexpr double kUnitsPerMetre = 30;

    // Gravity is in metres per second squared.
    Physics(Timeline& plain, Vec gravity);
    ~Physics();

    // A circle that falls. The radius is in the units of the object's group, the spin in degrees a second.
    void addBall(const Node& node, double radius, Material material, double spin = 0);
    // A box of the object's own size that gravity does not move.
    void addFloor(const Node& node, Material material);

private:
    struct World;
    std::unique_ptr<World> world_;
};

}  // namespace platform
