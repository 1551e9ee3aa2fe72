/*
 * Checks that a border of one pixel is added around a bitmap by copying its edges, using pixels
 * that carry their own position.
 */
#include "platform/display/bitmap.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Each pixel's four bytes all hold the number of its column and row, 10 * x + y.
Bitmap numbered(int width, int height) {
    Bitmap bitmap = detail::blankBitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // In a bitmap 3 wide, column 2 of row 1 starts at byte 4 * (1 * 3 + 2) = 20 and holds
            // 21.
            for (int c = 0; c < 4; ++c)
                bitmap.pixels[4 * (y * width + x) + c] = static_cast<std::uint8_t>(10 * x + y);
        }
    }
    return bitmap;
}

TEST(Bitmap, ABorderRepeatsTheNearestEdgePixel) {
    const Bitmap cell = detail::bordered(numbered(3, 2));
    ASSERT_EQ(cell.width, 5);
    ASSERT_EQ(cell.height, 4);
    // Corners repeat too: the last cell, column 4 of row 3, takes column 2 of row 1, which is 21.
    const int rows[4][5] = {
        {0, 0, 10, 20, 20},
        {0, 0, 10, 20, 20},
        {1, 1, 11, 21, 21},
        {1, 1, 11, 21, 21},
    };
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(cell.pixels[4 * (y * cell.width + x) + c], rows[y][x]) << x << ", " << y;
        }
    }
    // With no pixel to repeat, the border alone remains, one on each side.
    EXPECT_EQ(detail::bordered(Bitmap{}).width, 2);
}

}  // namespace
}  // namespace platform
