/*
 * Turns a shot into the form that is stored, masks areas in it, reads and writes it as PNG and
 * measures how far two pictures differ. Everything past reduced works on one packed layout of
 * width times height times three bytes, without padding. The offsets computed here and the zero
 * row stride given to libpng both depend on that.
 */
#include "screens/picture.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>

#include <png.h>

namespace screens {
namespace {

constexpr int kChannels = 3;
constexpr int kShotChannels = 4;

using PngCloser = std::unique_ptr<png_image, void (*)(png_imagep)>;

Picture blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kChannels)};
}

int largestGap(const std::uint8_t* a, const std::uint8_t* b) {
    int gap = 0;
    for (int c = 0; c < kChannels; ++c) gap = std::max(gap, std::abs(a[c] - b[c]));
    return gap;
}

// A third as bright and without colour, so that the red stands out.
void dim(const std::uint8_t* in, std::uint8_t* out) {
    // The weights add up to 256, so white comes out as 85 and nothing comes out brighter.
    const auto grey = static_cast<std::uint8_t>((77 * in[0] + 150 * in[1] + 29 * in[2]) / (256 * 3));
    std::fill_n(out, kChannels, grey);
}

}  // namespace

Picture reduced(const platform::Bitmap& shot) {
    // With an odd width or height the last column or row of the shot is left out.
    Picture picture = blank(shot.width / 2, shot.height / 2);
    const auto at = [&shot](int x, int y, int c) {
        return shot.pixels[(static_cast<std::size_t>(y) * shot.width + x) * kShotChannels + c];
    };
    std::uint8_t* out = picture.rgb.data();
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            for (int c = 0; c < kChannels; ++c) {
                // Adding 2 rounds to the nearest level: channels of 1, 1, 0 and 0 give 4 / 4 = 1,
                // where plain division would give 0.
                const int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                at(2 * x + 1, 2 * y + 1, c);
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return picture;
}

void paintOver(Picture& picture, const platform::Bounds& area) {
    constexpr std::array<std::uint8_t, kChannels> kMagenta{255, 0, 255};
    // Near edges are cut downwards and far edges are raised first, so an area from 1.5 to 9 in a
    // picture two pixels wide covers pixel 1 alone.
    const auto cut = [](double edge, int size) { return std::clamp(static_cast<int>(edge), 0, size); };
    const int right = cut(std::ceil(area.right), picture.width);
    const int bottom = cut(std::ceil(area.bottom), picture.height);
    for (int y = cut(area.top, picture.height); y < bottom; ++y) {
        for (int x = cut(area.left, picture.width); x < right; ++x) {
            std::ranges::copy(kMagenta,
                              &picture.rgb[(static_cast<std::size_t>(y) * picture.width + x) * kChannels]);
        }
    }
}

std::optional<Picture> readPicture(const std::filesystem::path& path) {
    png_image png{.version = PNG_IMAGE_VERSION};
    // Frees libpng's read state on every way out, also when making the blank picture throws.
    const PngCloser closer(&png, png_image_free);
    if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
    // Must stand between the two calls: the first fills in the file's own format, and the second
    // converts to the one set here, so that three bytes a pixel fit the buffer.
    png.format = PNG_FORMAT_RGB;
    Picture picture = blank(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, picture.rgb.data(), 0, nullptr)) return std::nullopt;
    return picture;
}

bool writePicture(const Picture& picture, const std::filesystem::path& path) {
    // Not looked at, because a folder that could not be made shows as a failed write below.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(picture.width),
                  .height = static_cast<png_uint_32>(picture.height),
                  .format = PNG_FORMAT_RGB};
    const PngCloser closer(&png, png_image_free);
    return png_image_write_to_file(&png, path.c_str(), 0, picture.rgb.data(), 0, nullptr) != 0;
}

Difference compare(const Picture& stored, const Picture& shot) {
    // Pixels of unlike sizes cannot be paired, so the answer is a total difference whose picture
    // stays empty.
    if (stored.width != shot.width || stored.height != shot.height) {
        const int area = std::max(stored.width * stored.height, shot.width * shot.height);
        return {.pixels = area, .levels = 255, .share = 1};
    }
    Difference difference{.picture = blank(stored.width, stored.height)};
    for (std::size_t at = 0; at < stored.rgb.size(); at += kChannels) {
        const int gap = largestGap(&stored.rgb[at], &shot.rgb[at]);
        // Taken before the slack is applied, so levels also tells of gaps too small to count as
        // pixels.
        difference.levels = std::max(difference.levels, gap);
        std::uint8_t* out = &difference.picture.rgb[at];
        dim(&stored.rgb[at], out);
        if (gap <= kSlack) continue;
        ++difference.pixels;
        // The smallest gap that counts, 9, gives 137, well above the 85 that dim can reach; from
        // 127 on it stays at 255.
        out[0] = static_cast<std::uint8_t>(std::clamp(128 + gap, 0, 255));
    }
    difference.share = static_cast<double>(difference.pixels) / (stored.width * stored.height);
    return difference;
}

}  // namespace screens
