/*
 * Ties objects on the screen to Box2D bodies and advances them together on a repeating timer. Each
 * step drops the bodies of removed objects, moves bodies to where their objects are now seen, runs
 * the engine, and writes the falling bodies back to their objects. Balls are dynamic and led by
 * the engine; floors are kinematic and led by their objects. Lengths are converted between screen
 * units and metres on the way in and out.
 */
#include "platform/physics.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include <box2d/box2d.h>

#include "platform/timeline.hpp"

// The world is laid over the screen itself, so that bodies of different groups meet where they are seen.

namespace platform {
namespace {

constexpr Millis kStep{11};  // three to a frame
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

float metres(double units) {
    return static_cast<float>(units / Physics::kUnitsPerMetre);
}

b2Vec2 toWorld(Vec point) {
    return {metres(point.x), metres(point.y)};
}

Vec toScreen(b2Vec2 point) {
    return Vec(point.x, point.y) * Physics::kUnitsPerMetre;
}

float radians(double degrees) {
    return static_cast<float>(degrees * kRadiansPerDegree);
}

// The length on the screen of one unit along the group's x axis, so rotation does not affect it: a
// group scaled by 1.5 and turned gives 1.5.
double screenScale(const Group& group) {
    const Vec unit = group.toScreen({1, 0}) - group.toScreen({0, 0});
    return std::hypot(unit.x, unit.y);
}

// An object and the body that stands for it.
struct Link {
    Node node;
    b2Body* body = nullptr;

    bool falls() const { return body->GetType() == b2_dynamicBody; }

    b2Vec2 seenAt() const {
        // A ball is tracked by its position, the same point that moveObject writes. A floor is
        // tracked by its centre, because its box is built around the body's origin.
        return toWorld(falls() ? node.parent().toScreen(node.position()) : node.screenBounds().centre());
    }

    // Something else may have moved the object, or a group above it.
    void followObject() const {
        const b2Vec2 seen = seenAt();
        // Converting to and fro leaves rounding differences. Without this tolerance they would
        // shift and wake resting bodies at every step.
        if (b2Distance(seen, body->GetPosition()) < b2_linearSlop) return;
        body->SetTransform(seen, body->GetAngle());
        body->SetAwake(true);
    }

    void moveObject() const {
        if (!falls() || !body->IsAwake()) return;
        node.setPosition(node.parent().fromScreen(toScreen(body->GetPosition())));
        node.setRotation(body->GetAngle() / kRadiansPerDegree);
    }
};

}  // namespace

struct Physics::World {
    explicit World(Vec gravity) : engine({static_cast<float>(gravity.x), static_cast<float>(gravity.y)}) {}

    void add(const Node& node, const b2BodyDef& definition, const b2Shape& shape, Material material) {
        const Link& link = links.emplace_back(Link{node, engine.CreateBody(&definition)});
        // Placed after creation, since seenAt has to ask the body for its type.
        link.body->SetTransform(link.seenAt(), definition.angle);

        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = static_cast<float>(material.density);
        fixture.friction = static_cast<float>(material.friction);
        fixture.restitution = static_cast<float>(material.bounce);
        // Box2D copies the shape, so the callers may pass a local one.
        link.body->CreateFixture(&fixture);
    }

    void dropRemoved() {
        for (const Link& link : links) {
            if (!link.node) engine.DestroyBody(link.body);
        }
        // Only after the bodies are destroyed, as the link holds the pointer needed for that.
        std::erase_if(links, [](const Link& link) { return !link.node; });
    }

    void step() {
        // Comes first: a dead object reads as zero, and its body would be sent to the origin.
        dropRemoved();
        for (const Link& link : links) link.followObject();
        engine.Step(std::chrono::duration<float>(kStep).count(), kVelocityIterations, kPositionIterations);
        for (const Link& link : links) link.moveObject();
    }

    b2World engine;
    std::vector<Link> links;
    Timer stepper;
};

Physics::Physics(Timeline& plain, Vec gravity) : world_(std::make_unique<World>(gravity)) {
    world_->stepper = plain.every(kStep, [this] { world_->step(); });
}

Physics::~Physics() {
    // The timer's callback holds a pointer to this object, so it must not fire again.
    world_->stepper.cancel();
}

void Physics::addBall(const Node& node, double radius, Material material, double spin) {
    if (!node) return;
    b2BodyDef ball;
    ball.type = b2_dynamicBody;
    ball.angle = radians(node.rotation());
    ball.angularVelocity = radians(spin);

    b2CircleShape circle;
    // The radius is given in the parent's units: 10 in a group scaled by 2 is 20 on the screen.
    circle.m_radius = metres(radius * screenScale(node.parent()));
    world_->add(node, ball, circle, material);
}

void Physics::addFloor(const Node& node, Material material) {
    const Bounds bounds = node.screenBounds();
    if (bounds.empty()) return;
    b2BodyDef floor;
    floor.type = b2_kinematicBody;

    b2PolygonShape box;
    // SetAsBox takes half the width and height: a floor 200 by 20 passes 100 and 10. The size is
    // fixed here; later steps follow only the floor's position.
    box.SetAsBox(metres(bounds.width() / 2), metres(bounds.height() / 2));
    world_->add(node, floor, box, material);
}

}  // namespace platform
