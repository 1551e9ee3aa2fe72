/*
 * Plays synthetic fingers over a stage of plain rectangles and checks which listeners hear them
 * and in what order. Listeners append words to the shared notes, so the order of notes is the
 * order of delivery. TouchTest supplies the listeners and a drag that runs frames between moves;
 * ScrollTest inherits them and puts a scroll view under the same finger. A drag leaves the finger
 * down, so a test must send Ended or Cancelled itself before starting another touch.
 */
#include "platform/fixture.hpp"

namespace platform {
namespace {

class TouchTest : public PlatformTest {
protected:
    // The rectangle is centred on its position, so the default one covers 80 to 120 on both axes.
    static Image square(const Group& group, Vec at = {100, 100}) {
        return group.rect({.size = {40, 40}, .at = at});
    }

    void listen(const Node& node, const std::string& name, bool consumes) {
        // The note is made once here and runs later, at Began alone, so a whole tap leaves one
        // word. The answer about consuming is the same in each phase.
        node.onTouch([heard = note(name), consumes](const Touch& touch) {
            if (touch.phase == TouchPhase::Began) heard();
            return consumes;
        });
    }

    Press notedPress() { return {note("began"), note("released"), note("cancelled")}; }

    // Leaves the finger down.
    void drag(Vec from, Vec to) {
        constexpr int kFrames = 5;
        touch(TouchPhase::Began, from);
        for (int frame = 1; frame <= kFrames; ++frame) {
            // The move goes in before the frame runs, so each position gets 33 ms of its own. From
            // y 280 to 180 the finger passes 260, 240, 220, 200 and 180. The 1.0 keeps the
            // division from being done in integers, which would give 0 until the last frame.
            touch(TouchPhase::Moved, from + (to - from) * (1.0 * frame / kFrames));
            run(33ms);
        }
    }
};

TEST_F(TouchTest, GoesFromFrontToBackUntilConsumedAndSkipsWhatIsUnseen) {
    listen(square(stage), "behind", true);
    listen(square(stage), "consumer", true);
    const Group group = stage.group();
    listen(group, "group", false);
    listen(square(group), "child", false);
    listen(square(stage, {200, 100}), "aside", true);
    // These groups lie in front of all the rest and their listeners would consume, so a single one
    // still reachable would put "hidden" first and silence the others.
    for (const auto& hide : std::vector<std::function<void(const Group&)>>{
             [](const Group& g) { g.setVisible(false); }, [](const Group& g) { g.setAlpha(0); },
             [](const Group& g) { g.setScale(0); }}) {
        const Group hidden = stage.group();
        listen(square(hidden), "hidden", true);
        hide(hidden);
    }

    tap({100, 100});

    EXPECT_THAT(notes, ElementsAre("child", "group", "consumer"));
}

TEST_F(TouchTest, APressIsReleasedOnlyWhereItBegan) {
    square(stage).onPress(notedPress());
    square(stage, {200, 100}).onPress({.released = note("neighbour")});

    // The squares span 80 to 120 and 180 to 220. Lifting at 200 cancels the first and releases
    // nothing on the neighbour, lifting at 110 is still inside and releases, and a Cancelled phase
    // cancels even a finger that never moved.
    drag({100, 100}, {200, 100});
    touch(TouchPhase::Ended, {200, 100});
    drag({100, 100}, {110, 110});
    touch(TouchPhase::Ended, {110, 110});
    touch(TouchPhase::Began, {100, 100});
    touch(TouchPhase::Cancelled, {100, 100});

    EXPECT_THAT(notes, ElementsAre("began", "cancelled", "began", "released", "began", "cancelled"));
}

TEST_F(TouchTest, TheRestOfATouchWhoseObjectIsRemovedFallsOnNothing) {
    // Unlike listen(), this notes any phase, so a Moved or Ended falling through to the square
    // behind would show up too.
    square(stage).onTouch([heard = note("behind")](const Touch&) {
        heard();
        return true;
    });
    const Image button = square(stage);
    // The handle is captured by value, and the button goes away in the middle of handling its own
    // Began.
    button.onPress({.began = [button] { button.remove(); }, .released = note("released")});

    drag({100, 100}, {101, 101});
    touch(TouchPhase::Ended, {101, 101});

    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(TouchTest, AButtonShowsItsPressedLookWhileHeld) {
    stage.button({.image = "btnrojo.png", .pressedImage = "btnverde.png", .at = {100, 100}}).onPress({});
    touch(TouchPhase::Began, {100, 100});
    EXPECT_TRUE(placeOf("btnverde.png"));
    // The finger lifts far from the button, and the normal look must return all the same.
    touch(TouchPhase::Ended, {300, 400});
    EXPECT_TRUE(placeOf("btnrojo.png"));
}

TEST_F(TouchTest, ASmallControlIsReachedFromAFingertipAroundItAndNeighboursShareTheRoomBetween) {
    listen(stage.rect({.size = {320, 480}, .anchor = kTopLeft}), "backdrop", true);
    stage.rect({.size = {60, 30}, .at = {100, 130}}).onPress({.released = note("large")});
    stage.rect({.size = {20, 20}, .at = {100, 100}}).onPress({.released = note("left")});
    stage.rect({.size = {20, 20}, .at = {130, 100}}).onPress({.released = note("right")});
    listen(stage.rect({.size = {30, 60}, .at = {160, 100}}), "sheet", true);
    const Image raw = stage.rect({.size = {20, 20}, .at = {100, 200}});
    listen(raw, "raw", true);
    raw.reachLikeAPress();

    // The left control ends at x 110 and the right one starts at 120. A tap at 114 is 4 from the
    // first and 6 from the second, so it goes left, while 116 goes right. At 79 the finger is 11
    // from the left control and falls to the backdrop. A tap at 148 is 8 from the right control
    // but inside the sheet in front, which wins; likewise {100, 118} is 8 below the left control
    // but inside the large one.
    const std::pair<Vec, const char*> taps[]{
        {{100, 100}, "left"},  {{85, 100}, "left"},   {{100, 84}, "left"},   {{114, 100}, "left"},
        {{116, 100}, "right"}, {{130, 118}, "large"}, {{100, 118}, "large"}, {{79, 100}, "backdrop"},
        {{148, 100}, "sheet"}, {{100, 185}, "raw"},   {{133, 130}, "large"}, {{100, 148}, "large"},
    };
    for (const auto& [at, heard] : taps) {
        notes.clear();
        tap(at);
        EXPECT_THAT(notes, ElementsAre(heard)) << at.x << ", " << at.y;
    }

    // A layer in front that only notices touches leaves each to whatever would have had it without it.
    listen(stage.rect({.size = {320, 480}, .anchor = kTopLeft}), "noticed", false);
    for (const auto& [at, heard] : taps) {
        notes.clear();
        tap(at);
        EXPECT_THAT(notes, ElementsAre("noticed", heard)) << at.x << ", " << at.y;
    }
}

// A view from y 100 to 300, onto 1000 units of content.
class ScrollTest : public TouchTest {
protected:
    Group list(bool bounce = false) {
        const Group content =
            stage.scrollView({.topLeft = {0, 100}, .size = {320, 200}, .bounce = bounce}).content();
        // With 1000 units behind a window of 200, content.y() runs from 0 down to -800. This
        // rectangle is also the first child, which a later test uses as its row.
        content.rect({.size = {320, 1000}, .anchor = kTopLeft});
        return content;
    }
};

TEST_F(ScrollTest, TakesOverAPressThatDragsButNotOneThatTrembles) {
    const Group content = list();
    square(content).onPress(notedPress());

    // A drag of exactly kSlop must still count as a press, so the limit has to be exceeded before
    // the list takes over.
    drag({100, 200}, {100, 200 - Touch::kSlop});
    touch(TouchPhase::Ended, {100, 200 - Touch::kSlop});
    EXPECT_EQ(content.y(), 0);
    drag({100, 200}, {140, 150});

    EXPECT_THAT(notes, ElementsAre("began", "released", "began", "cancelled"));
    // The list follows the finger by the full 50, with no slop taken off, and ignores the 40
    // sideways.
    EXPECT_EQ(content.position(), Vec(0, -50));
}

TEST_F(ScrollTest, WhatIsScrolledOutOfViewIsNeitherSeenNorTouched) {
    // Content y 250 lands at screen y 350, which is below the view's end at 300.
    list().text({.text = "abajo", .at = {100, 250}}).onPress(notedPress());
    tap({100, 350});
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_FALSE(placeOf("abajo"));
}

TEST_F(ScrollTest, GlidesAfterAFlingButNotAfterAFingerThatRested) {
    const Group content = list();
    drag({100, 280}, {100, 180});
    // Resting for half a second before lifting uses up the speed of the drag, so the list stays at
    // -100.
    run(500ms);
    touch(TouchPhase::Ended, {100, 180});
    run(3s);
    EXPECT_NEAR(content.y(), -100, 1);

    drag({100, 280}, {100, 180});
    touch(TouchPhase::Ended, {100, 180});
    run(3s);
    // The drag alone reaches -200, so the glide has to add more than 100.
    EXPECT_LT(content.y(), -300);

    drag({100, 280}, {100, -200});
    touch(TouchPhase::Ended, {100, -200});
    run(3s);
    // The glide stops exactly at the end of the content, 200 - 1000.
    EXPECT_EQ(content.y(), -800);
}

TEST_F(ScrollTest, ABouncingViewSpringsBack) {
    const Group content = list(true);
    drag({100, 120}, {100, 220});
    EXPECT_GT(content.y(), 10);
    touch(TouchPhase::Ended, {100, 220});
    run(2s);
    EXPECT_EQ(content.y(), 0);
}

TEST_F(ScrollTest, ATapCatchesAGlidingListInsteadOfPressingItsRow) {
    const Group content = list();
    content.children().front().onPress({.released = note("row")});
    drag({100, 280}, {100, 180});
    touch(TouchPhase::Ended, {100, 180});
    run(66ms);

    // Read while the list is still gliding. Exact equality a second after the tap shows that the
    // touch stopped it on the spot rather than slowing it.
    const double caught = content.y();
    tap({100, 200});
    run(1s);

    EXPECT_EQ(content.y(), caught);
    EXPECT_THAT(notes, IsEmpty());
}

}  // namespace
}  // namespace platform
