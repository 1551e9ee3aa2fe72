// Screens as they are stored and compared: at half the size of a shot, so one pixel a logical unit, and
// without alpha, which a shot does not mean.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/window.hpp"

namespace screens {

// Rows from the top, three bytes a pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    bool operator==(const Picture&) const = default;
};

// Each pixel is the mean of a square of two by two.
Picture reduced(const platform::Bitmap& shot);
// Fills the pixels that the area touches, cut to the picture, with one flat colour.
void paintOver(Picture& picture, const platform::Bounds& area);

std::optional<Picture> readPicture(const std::filesystem::path& path);
// Makes the folder if need be.
bool writePicture(const Picture& picture, const std::filesystem::path& path);

struct Difference {
    int pixels = 0;  // that differ by more than `kSlack` levels in some channel; all of them for another size
    int levels = 0;  // the most that a channel differs by
    double share = 0;
    Picture picture;  // the stored one dimmed to grey, with the pixels that differ in red
};

// What software GL may round differently from one build to the next.
inline constexpr int kSlack = 8;

Difference compare(const Picture& stored, const Picture& shot);

}  // namespace screens
