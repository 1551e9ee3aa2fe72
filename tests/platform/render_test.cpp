/*
 * Draws small scenes into an offscreen window and compares single pixels with colours worked out
 * by hand. Tests change the scene, let time run where a transition is involved, and call
 * expectPixels, which captures a fresh frame each time. Others read the figures a frame reports,
 * such as draw calls, textures and whether it was held. At one pixel a unit, stage coordinates
 * serve directly as pixel coordinates.
 */
#include <array>

#include "platform/fixture.hpp"
#include "platform/window.hpp"

namespace platform {
namespace {

using Pixel = std::array<int, 3>;

constexpr Pixel kNothing{0, 0, 0};
constexpr Pixel kRed{255, 0, 0};
constexpr Pixel kBlue{0, 0, 255};
constexpr Pixel kFull{255, 255, 255};
constexpr Pixel kHalf{128, 128, 128};

struct Probe {
    Vec at;
    Pixel expected;
    // The largest difference allowed in each colour channel, enough for the rounding of a half to
    // 127 or 128 and for gradients sampled half a pixel inside an edge.
    int tolerance = 3;
};

class RenderTest : public PlatformTest {
protected:
    // Both cover the screen from (100, 100) to (200, 200).
    Image white() const { return stage.rect({.size = {100, 100}, .at = {150, 150}}); }
    // Writes the picture again on each call, with the same contents, so several objects may come
    // from it. Without a frame the whole picture is shown.
    Image redAndBlue(std::optional<Bounds> frame = {}) {
        saveRedAndBlue();
        return stage.image({.file = "halves.png",
                            .size = {100, 100},
                            .at = {150, 150},
                            .frame = frame,
                            .folder = Folder::Caches});
    }

    static Pixel pixelOf(const Bitmap& frame, Vec at) {
        // Four bytes a pixel, row after row: (120, 150) in a frame 320 wide starts at 4 * (150 *
        // 320 + 120) = 192480. The fourth byte, alpha, is not compared, and at() throws for a
        // place outside the frame.
        const auto first = 4 * static_cast<std::size_t>(at.y * frame.width + at.x);
        return {frame.pixels.at(first), frame.pixels.at(first + 1), frame.pixels.at(first + 2)};
    }

    void expectPixels(const std::vector<Probe>& probes) {
        const Bitmap frame = window.capture(platform.display);
        for (const auto& [at, expected, tolerance] : probes) {
            const Pixel seen = pixelOf(frame, at);
            const auto near = [allowed = tolerance](int a, int b) { return std::abs(a - b) <= allowed; };
            EXPECT_TRUE(std::ranges::equal(seen, expected, near))
                << "at " << at.x << ", " << at.y << ": " << testing::PrintToString(seen) << " instead of "
                << testing::PrintToString(expected);
        }
    }

    Window window{Window::Kind::Offscreen, kPixels};

private:
    // The left half red, the right half blue.
    void saveRedAndBlue() {
        constexpr int kSide = 100;
        Bitmap bitmap{.width = kSide, .height = kSide};
        for (int pixel = 0; pixel < kSide * kSide; ++pixel) {
            // The remainder is the column: 0 to 49 are red, 50 to 99 blue.
            const Pixel& color = pixel % kSide < kSide / 2 ? kRed : kBlue;
            bitmap.pixels.insert(bitmap.pixels.end(), color.begin(), color.end());
            bitmap.pixels.push_back(255);
        }
        // ASSERT_TRUE returns without a value, so it could not stand in redAndBlue, which returns
        // an Image. A failure ends this helper, not the test that called it.
        ASSERT_TRUE(savePng(bitmap, *platform.files.path("halves.png", Folder::Caches)));
    }
};

TEST_F(RenderTest, BlendsInOrderWithTheAlphaOfEveryGroup) {
    const Image picture = redAndBlue();
    const Group veil = stage.group();
    veil.setAlpha(0.5);
    veil.rect({.size = {100, 50}, .at = {150, 175}, .alpha = 0.5});
    // The alphas multiply to 0.5 * 0.5 = 0.25, so white over red leaves 0.75 * 255 + 0.25 * 255 =
    // 255 in red and 0.25 * 255 = 64 in green and blue.
    expectPixels(
        {{{120, 120}, kRed}, {{180, 120}, kBlue}, {{120, 180}, {255, 64, 64}}, {{99, 120}, kNothing}});

    picture.toFront();
    picture.setRotation(90);
    picture.setColor(grey(0.5));
    // In front again, the picture hides the veil. The quarter turn brings its left, red half to
    // the top, and the grey halves each channel.
    expectPixels({{{120, 120}, {128, 0, 0}}, {{120, 180}, {0, 0, 128}}});
}

TEST_F(RenderTest, OpaqueGroundHidesOnlyWhatLiesBehindIt) {
    const Size screen = platform.display.size();
    stage.rect({.size = screen, .anchor = kTopLeft, .color = {0, 0, 1}});
    const Image ground = stage.rect({.size = screen, .at = {0, 150}, .anchor = kTopLeft, .color = {1, 0, 0}});
    stage.rect({.size = {20, 20}, .at = {50, 300}});
    expectPixels({{{10, 149}, kBlue}, {{10, 150}, kRed}, {{50, 300}, kFull}});

    // Half clear, the ground has to let the blue rectangle behind it show again: half of each
    // colour gives 128, 0, 128.
    ground.setAlpha(0.5);
    expectPixels({{{10, 200}, {128, 0, 128}}});
}

TEST_F(RenderTest, AGradientRunsFromTopToBottom) {
    stage.rect({.size = {100, 100}, .at = {150, 150}, .color = {1, 0, 0}, .bottom = Color{0, 0, 1}});
    expectPixels({{{150, 100}, kRed}, {{150, 150}, {128, 0, 128}}, {{150, 199}, kBlue}});
}

TEST_F(RenderTest, AGradientFromClearStillShowsItsOpaqueEnd) {
    // The first colour has alpha 0, yet the object may not be skipped as invisible, because its
    // lower end is opaque.
    stage.rect({.size = {100, 100}, .at = {150, 150}, .color = {1, 0, 0, 0}, .bottom = Color{0, 0, 1}});
    expectPixels({{{150, 100}, kNothing}, {{150, 199}, kBlue}});
}

// Over red, a glowing blue light at half opacity makes purple rather than covering half of the red.
TEST_F(RenderTest, AGlowAddsItsLightToWhatLiesBehind) {
    redAndBlue();
    stage.rect({.size = {100, 100}, .at = {150, 150}, .color = {0, 0, 1}, .alpha = 0.5, .glows = true});
    // Red keeps its 255 and gains 0.5 * 255 = 128 of blue; over the blue half the sum stops at
    // 255.
    expectPixels({{{120, 150}, {255, 0, 128}}, {{180, 150}, kBlue}});
}

TEST_F(RenderTest, ShowsOneFrameOfASheet) {
    // Columns 60 to 100 are stretched over 100 units, so the probe at x = 105 shows column 62,
    // which is blue; the whole picture would be red there.
    redAndBlue(Bounds{60, 0, 100, 100});
    expectPixels({{{105, 150}, kBlue}, {{195, 150}, kBlue}});
}

TEST_F(RenderTest, GreyAndBlurAffectOnlyTheirOwnObject) {
    const Image picture = redAndBlue();
    redAndBlue().setY(300);

    picture.setGrey(true);
    const Pixel faded = pixelOf(window.capture(platform.display), {120, 150});
    EXPECT_GT(faded[0], 30);
    // The exact grey for red is not fixed here: it is measured first, then all three channels must
    // equal it. The second object uses the same picture and must keep its colour.
    expectPixels({{{120, 150}, {faded[0], faded[0], faded[0]}}, {{120, 300}, kRed}});

    picture.setGrey(false);
    picture.setBlur(true);
    // Two pixels from the seam at x = 150 the blur mixes both colours, hence the wide tolerance of
    // 50; 30 pixels away it no longer reaches. The unblurred copy is still pure red just as close
    // to its seam.
    expectPixels({{{148, 150}, {150, 0, 105}, 50}, {{120, 150}, kRed}, {{148, 300}, kRed}});
}

TEST_F(RenderTest, MovedCornersCarryThePicture) {
    const Image picture = redAndBlue();
    platform.plain.to(picture, {.corners = Corners{.topLeft = {40, 0}, .topRight = {40, 0}}, .time = 100ms});
    run(100ms);
    // The upper corners move 40 to the right and the lower ones stay. At y = 105 the picture
    // therefore spans 138 to 238 with its seam at 188, and at y = 195 it spans 102 to 202 with the
    // seam at 152.
    expectPixels({{{120, 105}, kNothing},
                  {{175, 105}, kRed},
                  {{230, 105}, kBlue},
                  {{110, 195}, kRed},
                  {{175, 195}, kBlue},
                  {{230, 195}, kNothing}});
}

TEST_F(RenderTest, AMaskIsScaledAndOffsetAndHidesAllAroundIt) {
    white().setMask({.file = "mascarafoto.png", .scale = {0.4, 0.8}, .offset = {20, 0}});
    // The offset puts the mask's centre at (170, 150), and the probes at 147 and 153 enclose a
    // left edge at 150, 20 units away. The point (186, 184) would lie inside a box of 40 x 80 but
    // is hidden, so the mask's own shape counts.
    expectPixels({{{170, 150}, kFull},
                  {{153, 150}, kFull},
                  {{170, 185}, kFull},
                  {{147, 150}, kNothing},
                  {{186, 184}, kNothing},
                  {{105, 150}, kNothing}});
}

TEST_F(RenderTest, AnIrisOpensRoundAboutItsCentre) {
    const Image veil = stage.rect({.size = {200, 100}, .at = {150, 150}});
    // The centre is given in fractions of the object, which spans (50, 100) to (250, 200): a
    // quarter across and half down is (100, 150).
    veil.setIris({.centre = {0.25, 0.5}});
    expectPixels({{{100, 150}, kFull}});

    platform.plain.to(veil, {.aperture = 0.6, .time = 200ms});
    run(100ms);
    // Halfway the aperture is 0.3, a radius of 30 on an object 100 high. The edge lies between 27
    // and 33 pixels both sideways and downwards, so the hole is round although the object is twice
    // as wide as high.
    expectPixels({{{127, 150}, kNothing}, {{100, 177}, kNothing}, {{133, 150}, kFull}, {{100, 183}, kFull}});

    veil.setIris({.aperture = 0.3, .showsInside = true});
    expectPixels({{{150, 150}, kFull}, {{100, 150}, kNothing}});
}

TEST_F(RenderTest, AWipeShowsAsMuchAsItsProgress) {
    const Image sheet = white();
    sheet.setWipe({.direction = {-1, 0}, .progress = 0.3});
    // Moving left, the wipe starts at the right edge: 0.3 of 100 units shows x from 170 to 200.
    expectPixels({{{175, 150}, kFull}, {{165, 150}, kNothing}});

    sheet.setWipe({.smoothness = 0.5, .progress = 0});
    // Even with a soft edge, progress 0 must show nothing in the first rows, and progress 1 below
    // must show the last row in full. So the edge has to begin and end outside the object.
    expectPixels({{{150, 101}, kNothing}});
    platform.plain.to(sheet, {.progress = 1, .time = 200ms});
    run(100ms);
    expectPixels({{{150, 110}, kFull}, {{150, 150}, kHalf, 10}, {{150, 190}, kNothing}});
    run(100ms);
    expectPixels({{{150, 199}, kFull}});
}

TEST_F(RenderTest, AScrollViewClipsItsContentAndNothingElse) {
    const Group moved = stage.group({20, 0});
    moved.setScale(2);
    moved.scrollView({.topLeft = {10, 20}, .size = {30, 40}}).content().rect({.size = {1000, 1000}});
    stage.rect({.size = {10, 10}, .at = {300, 400}});

    // The view starts at 20 + 2 * 10 = 40 across and 2 * 20 = 40 down, and its doubled size is 60
    // x 80, so it ends before x = 100 and y = 120. The probes lie just inside and just outside
    // these edges. The rectangle at (300, 400) comes after the view and would vanish if the
    // clipping stayed on.
    expectPixels({{{40, 40}, kFull},
                  {{99, 119}, kFull},
                  {{39, 80}, kNothing},
                  {{100, 80}, kNothing},
                  {{70, 39}, kNothing},
                  {{70, 120}, kNothing},
                  {{300, 400}, kFull}});
}

TEST_F(RenderTest, TextIsInkedWhereTheSceneSaysAndFollowsItsChanges) {
    const Text text = stage.text({.text = "     ", .size = 100, .at = {150, 150}, .color = {1, 0, 0}});
    expectPixels({{{150, 150}, kNothing}});
    text.setText("I");
    // The place comes from the scene's own bounds for the ink, so the stem is found whatever the
    // font's metrics are.
    expectPixels({{placeOf("I").value(), kRed}, {{150, 50}, kNothing}});
}

TEST_F(RenderTest, InterleavedPicturesShareOneDrawCallAndWhatIsOffScreenCostsNone) {
    for (int piece = 0; piece < 200; ++piece) {
        stage.image(
            {.file = piece % 2 ? "estrella2.png" : "bolita.png", .size = {12, 12}, .at = {piece, piece}});
        // Lies wholly left of the screen, from x = -55 to -45, between two pictures in drawing
        // order; it must not split their batch.
        stage.rect({.size = {10, 10}, .at = {-50, piece}});
    }
    window.capture(platform.display);  // which waits for the pictures to be read
    EXPECT_EQ(window.batch(platform.display).drawCalls, 1);
}

TEST_F(RenderTest, RemovedTextsGiveTheirTexturesBack) {
    const int before = window.present(platform.display).textures;
    for (int number = 0; number < 20; ++number) stage.text({.text = std::to_string(number), .at = {50, 50}});
    // Draws the texts once, so that they have textures to give back; the advance after clear lets
    // the removal finish.
    window.present(platform.display);
    stage.clear();
    run(33ms);
    EXPECT_EQ(window.present(platform.display).textures, before);
}

// Covers three things that must not cause a redraw: a moving object in a hidden group, a
// transition still in its delay, and a timer that sets a value already in place.
TEST_F(RenderTest, AStillScreenAsksForNoFrames) {
    const Image box = white();
    const Group hidden = stage.group();
    hidden.setVisible(false);
    platform.plain.to(hidden.rect({.size = {10, 10}}), {.x = 100, .time = 10s});
    platform.plain.to(box, {.x = 10, .time = 100ms, .delay = 1s});
    platform.plain.every(50ms, [box] { box.setAlpha(1); });
    window.present(platform.display);

    run(990ms);
    EXPECT_FALSE(platform.display.changed());
    // The delayed transition runs from 1000 to 1100 ms, inside this stretch that ends at 1190 ms.
    run(200ms);
    EXPECT_TRUE(platform.display.changed());
    window.present(platform.display);
    run(1s);
    EXPECT_FALSE(platform.display.changed());
}

TEST_F(RenderTest, AFrameWaitsAFewFramesAtMostForItsPicturesToBeRead) {
    window.present(platform.display);
    redAndBlue();
    const FrameStats first = window.present(platform.display);
    EXPECT_TRUE(first.held);
    EXPECT_EQ(first.pending, 1);
    EXPECT_TRUE(platform.display.changed()) << "the held frame must still be drawn";

    int held = 1;
    while (window.present(platform.display).held) ++held;
    EXPECT_LE(held, 3);
    EXPECT_FALSE(platform.display.changed());
    expectPixels({{{120, 150}, kRed}, {{180, 150}, kBlue}});
}

// Captures from the first window before, during and after the life of the second, so drawing state
// shared between them would show up as a wrong pixel.
TEST_F(RenderTest, TwoWindowsOfOneProcessDoNotMix) {
    redAndBlue();
    expectPixels({{{120, 150}, kRed}});
    {
        Platform other({.dataDir = data.path(), .pixels = kPixels});
        other.display.stage().text({.text = "otra", .at = {50, 50}});
        Window second(Window::Kind::Offscreen, kPixels);
        EXPECT_EQ(pixelOf(second.capture(other.display), {120, 150}), kNothing);
        expectPixels({{{120, 150}, kRed}});
    }
    expectPixels({{{120, 150}, kRed}});
}

}  // namespace
}  // namespace platform
