/*
 * Checks the desktop side: the timing of frames, where each window stands, and how SDL's events
 * reach the game. The first two are tried on plain values. DesktopTest instead queues its events
 * beforehand and then runs the real loop with an offscreen window until it ends, so the whole
 * input is fixed before the first frame and the notes and system events can be compared in order.
 */
#include "platform/desktop.hpp"

#include <SDL.h>

#include "platform/desktop/frame_pacer.hpp"
#include "platform/desktop/window_place.hpp"
#include "platform/fixture.hpp"
#include "platform/window.hpp"

namespace platform {
namespace {

using detail::FramePacer;

TEST(FramePacerTest, KeepsRealTimeWithoutDriftButDoesNotReplayAStall) {
    FramePacer pacer({});
    Millis played{0};
    // Every frame starts 1 ms late, yet 300 intervals of a thirtieth of a second still make 10,000
    // ms. If each frame were due a full interval after the last had started, the delays would add
    // up to some 300 ms.
    for (int frame = 0; frame <= 300; ++frame) played += pacer.startFrame(pacer.due() + 1ms);
    EXPECT_NEAR(played.count(), 10'000, 1);

    // A minute's halt counts as one longest step, and the next frame is not due in the past, so no
    // burst of frames follows.
    const auto afterStall = pacer.due() + 60s;
    EXPECT_EQ(pacer.startFrame(afterStall), FramePacer::kLongestStep);
    EXPECT_GE(pacer.due(), afterStall);
}

TEST(WindowPlaceTest, TheFirstIsCentredAndTheNextStandBesideItWhileTheyFit) {
    struct Case {
        Bounds desktop;
        Size window;
        int place;
        Vec corner;
    };
    // Bounds are left, top, right, bottom. The first window is centred: (1920 - 560) / 2 = 680 and
    // (1080 - 994) / 2 = 43. The second stands its width and 16 more to the right, at 680 + 576 =
    // 1256, and the third as far to the left, at 104. A fourth would pass the edge, so it steps 32
    // down and aside from the centre, to 712, 75.
    const Bounds wide{0, 0, 1920, 1080};
    const Case cases[]{
        {wide, {560, 994}, 0, {680, 43}},
        {wide, {560, 994}, 1, {1256, 43}},
        {wide, {560, 994}, 2, {104, 43}},
        {wide, {560, 994}, 3, {712, 75}},                    // no more room beside: a cascade from the centre
        {{0, 28, 1280, 1052}, {480, 852}, 1, {432, 146}},    // too narrow for two: a step down and aside
        {{1920, 0, 3840, 1080}, {560, 994}, 1, {3176, 43}},  // a second monitor on the right
        {{0, 0, 800, 600}, {800, 600}, 2, {0, 0}},           // the cascade stays on the desktop
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.place);
        EXPECT_EQ(detail::placeWindow(test.desktop, test.window, test.place), test.corner);
    }
}

TEST(WindowPlaceTest, EachOpenGameHoldsTheLowestFreeNumber) {
    const server::TemporaryFolder folder;
    // Held by pointer so that its number can be given up while the second is still open. The next
    // game then takes the free 0, not 2.
    auto first = std::make_unique<detail::WindowPlace>(folder.path());
    const detail::WindowPlace second(folder.path());
    EXPECT_EQ(std::pair(first->number(), second.number()), std::pair(0, 1));
    first.reset();
    EXPECT_EQ(detail::WindowPlace(folder.path()).number(), 0);
}

class DesktopTest : public PlatformTest {
protected:
    DesktopTest() {
        platform.system.listen([this](SystemEvent event) { events.push_back(event); });
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }

    // SDL_Event is a union whose members all begin with the type, so the type is set inside the
    // member in use.
    static void mouse(Uint8 button, bool down, int x, int y) {
        push({.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                         .button = button,
                         .state = down,
                         .x = x,
                         .y = y}});
    }
    static void key(SDL_Keycode code) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP})
            push({.key = {.type = type, .keysym = {.sym = code}}});
    }
    static void windowIs(SDL_WindowEventID state) {
        push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(state)}});
    }

    // The quit request goes in last, so everything queued before it is handled first. It also adds
    // the Exit that ends the expected events.
    void runUntilClosed() {
        push({.type = SDL_QUIT});
        runOnDesktop(platform, window);
    }

    std::vector<SystemEvent> events;
    // Twice the size of the stage, so a click at 200, 200 falls on 100, 100, the middle of the
    // rectangle used below.
    Window window{Window::Kind::Offscreen, kPixels * 2};
};

TEST_F(DesktopTest, TheLeftButtonIsAFingerWhichMinimisingLifts) {
    stage.rect({.size = {20, 20}, .at = {100, 100}})
        .onPress({note("began"), note("released"), note("cancelled")});
    for (const Uint8 button : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
        mouse(button, true, 200, 200);
        mouse(button, false, 200, 200);
    }
    mouse(SDL_BUTTON_LEFT, true, 200, 200);
    // Lifts the finger that is still down, so the press is cancelled and the button's later
    // release does nothing. Being restored and gaining focus must together give a single Resume.
    windowIs(SDL_WINDOWEVENT_MINIMIZED);
    windowIs(SDL_WINDOWEVENT_RESTORED);
    windowIs(SDL_WINDOWEVENT_FOCUS_GAINED);
    mouse(SDL_BUTTON_LEFT, false, 200, 200);

    runUntilClosed();

    EXPECT_THAT(notes, ElementsAre("began", "released", "began", "cancelled"));
    EXPECT_THAT(events, ElementsAre(SystemEvent::Suspend, SystemEvent::Resume, SystemEvent::Exit));
}

TEST_F(DesktopTest, KeysTypeAndEscapeIsBack) {
    platform.system.captureText([this](const TextInput& input) {
        notes.push_back(input.key == TextInput::Key::Backspace ? "backspace" : input.text);
    });
    // SDL sends typed text apart from the keys, so the letter comes as text while Backspace comes
    // as a key. Escape is not passed on as text at all.
    push({.text = {.type = SDL_TEXTINPUT, .text = "ñ"}});
    key(SDLK_BACKSPACE);
    key(SDLK_ESCAPE);

    runUntilClosed();

    EXPECT_THAT(notes, ElementsAre("ñ", "backspace"));
    EXPECT_THAT(events, ElementsAre(SystemEvent::Back, SystemEvent::Exit));
}

TEST_F(DesktopTest, TheGameCanEndItself) {
    // No quit event is queued here, so the loop can end only through this request, and Exit must
    // be heard once.
    platform.plain.after(50ms, [this] { platform.system.requestExit(); });
    runOnDesktop(platform, window);
    EXPECT_THAT(events, ElementsAre(SystemEvent::Exit));
}

}  // namespace
}  // namespace platform
