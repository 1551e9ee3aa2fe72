/*
 * Drops a ball, drawn in a group at half scale, onto a floor that belongs to another group, and
 * checks that the simulation works in screen space while positions stay in each object's own
 * group. The constructor ties bodies to the images; advancing the platform then moves them.
 */
#include "platform/physics.hpp"

#include "platform/fixture.hpp"

namespace platform {
namespace {

class PhysicsTest : public PlatformTest {
protected:
    PhysicsTest() {
        scene.setScale(0.5);
        physics->addBall(ball, 20, {.bounce = 0.3});
        physics->addFloor(floor, {});
    }

    Group scene = stage.group({100, 50});
    Image ball = scene.rect({.size = {40, 40}});
    Image floor = stage.group({0, 100}).rect({.size = {600, 20}, .at = {160, 110}});  // its top is at 200
    // Optional so that a test can end the simulation while its images live on.
    std::optional<Physics> physics{std::in_place, platform.plain, Vec{0, 6}};
};

TEST_F(PhysicsTest, ABallInAScaledGroupComesToRestOnTheFloorOfAnother) {
    run(5s);
    // On screen the ball's radius is 20 * 0.5 = 10, so it rests with its centre at 190, which is y
    // = (190 - 50) / 0.5 = 280 in its group.
    EXPECT_NEAR(ball.screenBounds().bottom, 200, 1);
    EXPECT_NEAR(ball.x(), 0, 0.1);
}

TEST_F(PhysicsTest, BodiesMoveWithTheirGroupsAndGoWithTheirObjects) {
    run(5s);
    const Vec resting = ball.position();
    stage.setPosition({30, -40});
    run(1s);
    // A body that stayed behind on the screen would shift the ball by 30 / 0.5 = 60 units in its
    // group, far beyond the tolerance of 1.
    EXPECT_NEAR(ball.x(), resting.x, 1);
    EXPECT_NEAR(ball.y(), resting.y, 1);

    floor.remove();
    run(1s);
    EXPECT_GT(ball.y(), resting.y + 100);
}

TEST_F(PhysicsTest, EndingItLeavesThePiecesWhereTheyAre) {
    run(500ms);
    physics.reset();
    const Vec caught = ball.position();
    run(1s);
    EXPECT_GT(caught.y, 0);
    EXPECT_EQ(ball.position(), caught);
    // Ending the simulation must also take its timer off the clock.
    EXPECT_EQ(platform.clock.pending(), 0U);
}

}  // namespace
}  // namespace platform
