// The comparison that every stored screen relies on: were it blind, each of them would pass.
#include "screens/picture.hpp"

#include <gtest/gtest.h>

#include "server/sandbox/temporary_folder.hpp"

namespace {

using screens::Picture;

Picture grey(int width, int height, std::uint8_t level) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3, level)};
}

TEST(Picture, CountsThePixelsThatDifferByMoreThanTheSlack) {
    const Picture stored = grey(4, 2, 100);
    struct Case {
        int channel;
        int by;
        int pixels;
    };
    // A gap of exactly the slack does not count and one level more does, in either direction; 155
    // takes the channel up to 255.
    for (const auto [channel, by, pixels] :
         {Case{0, 0, 0}, Case{1, screens::kSlack, 0}, Case{2, -screens::kSlack - 1, 1}, Case{0, 155, 1}}) {
        Picture shot = stored;
        // The sixth pixel, in the second row, so a mistake in the row offset would show too.
        shot.rgb[3 * 5 + channel] = static_cast<std::uint8_t>(100 + by);
        const screens::Difference difference = screens::compare(stored, shot);
        EXPECT_EQ(difference.pixels, pixels) << by;
        EXPECT_EQ(difference.levels, std::abs(by));
        EXPECT_DOUBLE_EQ(difference.share, pixels / 8.0);
        // This is the changed pixel's red byte: the dimmed 100 is 33, while a gap of 9 makes it
        // 137, whichever channel moved.
        EXPECT_EQ(difference.picture.rgb[3 * 5] > 128, pixels > 0) << "the difference is shown in red";
    }
    // Both sizes hold eight pixels of the same grey, so nothing but the check of width and height
    // can tell them apart.
    EXPECT_EQ(screens::compare(stored, grey(2, 4, 100)).share, 1) << "another size differs wholly";
}

TEST(Picture, IsHalvedPaintedOverAndStoredWithoutLoss) {
    platform::Bitmap shot{4, 2, std::vector<std::uint8_t>(4 * 2 * 4, 0)};
    // Sets red alone, in the top row's first two pixels: (200 + 200 + 0 + 0 + 2) / 4 is 100.
    for (const int x : {0, 1}) shot.pixels[x * 4] = 200;  // two of the first square's four pixels
    Picture picture = screens::reduced(shot);
    ASSERT_EQ(picture.width, 2);
    ASSERT_EQ(picture.height, 1);
    EXPECT_EQ(picture.rgb[0], 100);
    EXPECT_EQ(picture.rgb[3], 0);

    // Reaches beyond the picture on three sides; cut to it, the area runs from column 1 to 2 and
    // row 0 to 1.
    screens::paintOver(picture, {1.5, -3, 9, 9});
    EXPECT_EQ(picture.rgb[0], 100) << "the area starts in the second pixel";
    EXPECT_EQ((std::vector<std::uint8_t>(picture.rgb.begin() + 3, picture.rgb.end())),
              (std::vector<std::uint8_t>{255, 0, 255}));

    const server::TemporaryFolder folder;
    // The folder between does not exist yet, so the write also has to make it.
    const auto file = folder.path() / "deeper" / "screen.png";
    ASSERT_TRUE(screens::writePicture(picture, file));
    EXPECT_EQ(screens::readPicture(file), picture);
    EXPECT_FALSE(screens::readPicture(folder.path() / "none.png"));
}

}  // namespace
