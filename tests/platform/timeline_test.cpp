/*
 * Checks timers and transitions on the two timelines, plain and manager, which share one clock.
 * Callbacks run in order of due time even when a single advance covers them all, and cancelling or
 * pausing one timeline leaves the other alone. Tests that call platform.advance directly choose
 * the frame lengths; run splits the time into short frames.
 */
#include "platform/fixture.hpp"

namespace platform {
namespace {

class TimelineTest : public PlatformTest {
protected:
    Callback stamp(std::string what) {
        return [this, what = std::move(what)] {
            // Adds the clock's time at the call, so a note shows when its callback ran and not
            // just that it did.
            notes.push_back(what + '@' + std::to_string(plain.now().count()));
        };
    }

    Timeline& plain = platform.plain;
    Timeline& manager = platform.manager;
    Image box = stage.rect({.size = {10, 10}});
};

TEST_F(TimelineTest, FiresInOrderAtTheDueTimeHoweverLongTheFrame) {
    plain.after(30ms, stamp("c"));
    manager.after(30ms, stamp("d"));
    plain.after(10ms, [&] { manager.to(box, {.x = 1, .time = 7ms, .delay = 3ms, .then = stamp("b")}); });
    plain.repeat(2, 15ms, box, [&](int tick) { stamp("tick" + std::to_string(tick))(); });

    platform.advance(1s);

    // The callback at 10 ms starts a transition that waits 3 ms and lasts 7, so "b" comes at 20.
    // Three callbacks share 30 ms and run in the order they were scheduled: the second tick was
    // set at 15 ms, after "c" and "d".
    EXPECT_THAT(notes, ElementsAre("tick1@15", "b@20", "c@30", "d@30", "tick2@30"));
    EXPECT_EQ(platform.clock.pending(), 0U);
}

TEST_F(TimelineTest, ATransitionStartsFromWhereItsDelayFindsTheObjectAndEndsExactly) {
    manager.to(box, {.x = 0.3, .alpha = 0, .width = 30, .time = 100ms, .delay = 50ms});
    run(40ms);
    box.setX(100.3);
    run(60ms);
    // The transition starts at 50 ms from the x set meanwhile, so at 100 ms it is halfway: (100.3
    // + 0.3) / 2 = 50.3.
    EXPECT_DOUBLE_EQ(box.x(), 50.3);
    EXPECT_DOUBLE_EQ(box.alpha(), 0.5);
    EXPECT_DOUBLE_EQ(box.width(), 20);
    run(500ms);
    // Compared exactly: adding the difference to the start could miss 0.3 by a rounding error, so
    // the end value itself must be set.
    EXPECT_EQ(box.x(), 0.3);
}

TEST_F(TimelineTest, CancellingAFamilyFromOneOfItsCallbacksSparesTheOther) {
    manager.to(box, {.x = 100, .time = 100ms, .then = note("arrived")});
    manager.every(60ms, [&] {
        note("tick")();
        // Called from the timeline's own timer, this ends that timer, the transition and the
        // callback due at the same instant. What is scheduled afterwards must survive.
        manager.cancelAll();
        manager.after(10ms, note("afterwards"));
    });
    manager.after(60ms, note("same instant"));
    plain.to(box, {.y = 100, .time = 100ms});

    platform.advance(50ms);
    platform.advance(1s);

    EXPECT_THAT(notes, ElementsAre("tick", "afterwards"));
    // x keeps its value from the frame that ended at 50 ms, as the cancelling at 60 ms comes
    // before the next frame moves it.
    EXPECT_EQ(box.position(), Vec(50, 100));
}

TEST_F(TimelineTest, RemovingAnObjectEndsAllThatHangsOnIt) {
    const Group screen = stage.group();
    screen.insert(box);
    const Timer ticking = plain.every(10ms, box, note("owned"));
    plain.to(box, {.x = 5, .time = 8ms, .then = note("moving")});
    plain.to(box, {.x = 5, .delay = 8ms, .then = note("waiting")});
    // Ends first, at 5 ms, and its callback removes the group with the box in it. The box is then
    // already gone when the transition's own removal is due, and the callbacks due at 8 and 10 ms
    // must stay silent.
    plain.to(box, {.y = 5, .time = 5ms, .then = [&] { screen.remove(); }, .remove = true});

    run(1s);

    EXPECT_THAT(notes, IsEmpty());
    EXPECT_FALSE(ticking.active());
    EXPECT_EQ(platform.display.objectCount(), Platform({.dataDir = data.path()}).display.objectCount());
}

TEST_F(TimelineTest, APauseShiftsWhatWasRunningAndNothingElse) {
    manager.to(box, {.x = 100, .time = 100ms, .then = stamp("arrived")});
    const Timer dropped = manager.after(80ms, stamp("dropped"));
    run(40ms);
    manager.pauseAll();
    // Cancelling must work on a paused timer too, or it would fire after the resume.
    dropped.cancel();
    manager.after(10ms, stamp("new"));
    run(1s);
    EXPECT_DOUBLE_EQ(box.x(), 40);

    manager.resumeAll();
    run(10ms);
    EXPECT_DOUBLE_EQ(box.x(), 50);
    run(1s);
    // "new" was set during the pause and runs at once, at 40 + 10 ms. The transition had 60 ms
    // left when it was paused and resumes at 1040, so it arrives at 1100.
    EXPECT_THAT(notes, ElementsAre("new@50", "arrived@1100"));
}

}  // namespace
}  // namespace platform
