/*
 * Checks how a screen in pixels becomes a stage in logical units, and how objects, handles, texts
 * and pictures behave on that stage. The first two tests call the size functions directly; the
 * others build a scene on the fixture's stage and read back bounds, notes or log lines. A removed
 * object is dead to its handles at once, but what it owned is freed by a later advance, so the
 * order of remove and run matters.
 */
#include "platform/display/renderer.hpp"
#include "platform/fixture.hpp"

namespace platform {
namespace {

using DisplayTest = PlatformTest;

TEST(LogicalSize, IsAtLeastTheDesignInTheScreensProportions) {
    EXPECT_EQ(logicalSize({640, 960}), Size(320, 480));
    EXPECT_EQ(logicalSize({640, 1136}), Size(320, 568));
    // The smaller ratio decides: 1024 / 480 = 2.13 against 768 / 320 = 2.4, so the height stays
    // 480 and the width grows to 768 / 2.13 = 360.
    EXPECT_EQ(logicalSize({768, 1024}), Size(360, 480));
}

TEST(Letterbox, FillsTheScreenButForBarsOfAWholeUnitOrMore) {
    struct Case {
        Size pixels;
        Bounds content;
    };
    // The stage is 320 x 568 units throughout. For 1080 x 2400 the width decides: 3.375 pixels a
    // unit make it 1917 pixels high, and half of the 483 left over, rounded down, puts its top at
    // 241.
    for (const auto& [pixels, content] : {
             Case{{640, 1136}, {0, 0, 640, 1136}},
             Case{{1080, 2400}, {0, 241, 1080, 2158}},
             Case{{1280, 1136}, {320, 0, 960, 1136}},
             Case{{640, 1500}, {0, 182, 640, 1318}},
         }) {
        EXPECT_EQ(detail::letterbox(pixels, logicalSize({640, 1136})), content)
            << pixels.w << " x " << pixels.h;
    }
    // 320 x 712 units, rounded up from 711.1, would leave a bar of a pixel and a third.
    EXPECT_EQ(detail::letterbox({1080, 2400}, logicalSize({1080, 2400})), Bounds(0, 0, 1080, 2400));
}

TEST_F(DisplayTest, PlacesAnObjectThroughTheGroupsAboveIt) {
    const Group group = stage.group({100, 200});
    group.setScale(2);
    group.setRotation(90);
    const Image box = group.rect({.size = {10, 4}, .at = {5, 0}, .anchor = kTopLeft});

    // In the group the box spans (5, 0) to (15, 4). Doubled, that is (10, 0) to (30, 8); the
    // quarter turn makes it (-8, 10) to (0, 30), and the group's position (92, 210) to (100, 230).
    const Bounds seen = box.screenBounds();
    EXPECT_NEAR(seen.left, 92, 1e-9);
    EXPECT_NEAR(seen.top, 210, 1e-9);
    EXPECT_NEAR(seen.bottom, 230, 1e-9);
    EXPECT_NEAR(box.fromScreen({92, 230}).x, 10, 1e-9);
}

TEST_F(DisplayTest, OwnedStateLastsOutTheFrameOfItsRemovalAndDeadHandlesDoNothing) {
    const Group screen = stage.group();
    const Text label = screen.text({.text = "hola"});
    auto state = std::make_shared<int>();
    const auto owned = label.own<std::shared_ptr<int>>(state);
    label.onRemoved(note("removed"));

    screen.remove();
    EXPECT_EQ(owned.get(), nullptr);
    // The handle already reads null, yet the label's copy still counts beside the local one until
    // the next advance.
    EXPECT_EQ(state.use_count(), 2);
    run(1ms);
    EXPECT_EQ(state.use_count(), 1);

    label.setText("adiós");
    label.toFront();
    label.toBack();
    label.remove();
    label.guard(note("guarded"))();
    EXPECT_FALSE(screen.button({.image = "bolita.png", .pressedImage = "bolita.png"}));
    run(1ms);
    EXPECT_THAT(notes, ElementsAre("removed"));
}

TEST_F(DisplayTest, TextWrapsAndShrinksToItsBox) {
    const std::string words = "El señor verdugo afila la cuchilla cada mañana";
    const Size line = platform.display.measure({.text = words, .size = 16});
    // A box height of 0 sets no limit, so the text wraps at 100 units and grows downwards.
    EXPECT_GT(platform.display.measure({.text = words, .size = 16, .box = {100, 0}}).h, 2.5 * line.h);
    EXPECT_LE(platform.display.measure({.text = words, .size = 16, .maxWidth = 200}).w, 200);

    stage.text({.text = words, .size = 16, .at = {160, 240}, .box = {100, 30}});
    const Bounds ink = platform.display.visibleNodes().at(0).bounds;
    EXPECT_LE(ink.width(), 100);
    EXPECT_LE(ink.height(), 30);
}

TEST_F(DisplayTest, AMissingPictureIsLoggedOnce) {
    stage.image({.file = "absent.png"});
    stage.image({.file = "absent.png"});
    EXPECT_THAT(log, ElementsAre("Missing asset: absent.png"));
}

}  // namespace
}  // namespace platform
