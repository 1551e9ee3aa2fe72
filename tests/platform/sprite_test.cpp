/*
 * Plays frame sequences of a sprite sheet and tells the frame shown by the sprite's width. The
 * sprite starts on "walk", which has two frames in 200 ms, so each lasts 100 ms, and two passes.
 * The tests start it on the plain timeline, then let time run, switch the sequence or remove the
 * sprite.
 */
#include "platform/sprite.hpp"

#include "platform/fixture.hpp"

namespace platform {
namespace {

// A frame is told by its width: 10, 20 or 30.
class SpriteTest : public PlatformTest {
protected:
    Sprite sprite{
        stage,
        std::make_shared<SpriteSheet>(SpriteSheet{
            .file = "papiro.png",
            .frames = {{0, 0, 10, 10}, {10, 0, 30, 10}, {30, 0, 60, 10}},
            .sequences = {{"rest", {}}, {"walk", {.first = 1, .count = 2, .time = 200ms, .passes = 2}}}}),
        "walk"};
};

TEST_F(SpriteTest, PlaysItsPassesAndStaysOnTheLastFrame) {
    sprite.play(platform.plain);
    std::vector<double> widths;
    for (int step = 0; step < 6; ++step) {
        widths.push_back(sprite.width());
        run(100ms);
    }
    // Each width is read before its 100 ms step. Two passes of 20 and 30 take 400 ms, and the last
    // two readings find the final frame still there.
    EXPECT_THAT(widths, ElementsAre(20, 30, 20, 30, 30, 30));
}

TEST_F(SpriteTest, AnotherSequenceStopsItAndAnUnknownOneIsIgnored) {
    sprite.play(platform.plain);
    sprite.setSequence("rest");
    sprite.setSequence("fly");
    // Had "walk" gone on, its second frame would be due after 100 ms and the width would be 30.
    run(150ms);
    EXPECT_EQ(sprite.sequence(), "rest");
    EXPECT_EQ(sprite.width(), 10);
}

TEST_F(SpriteTest, MayBeRemovedWhileItPlays) {
    sprite.play(platform.plain);
    sprite.remove();
    run(300ms);
    // These calls reach a sprite that is gone; they must do nothing, and its sequence reads as
    // empty.
    sprite.setSequence("rest");
    sprite.play(platform.plain);
    EXPECT_EQ(sprite.sequence(), "");
}

}  // namespace
}  // namespace platform
