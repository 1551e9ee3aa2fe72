/*
 * Reads picture files into premultiplied RGBA bitmaps and reworks those on the CPU. `loadBitmap`
 * tries the direct PNG reader, then SDL_image, and multiplies by alpha once at the end, since both
 * readers deliver plain colours. Halving, softening and bordering make new bitmaps and repeat the
 * edge pixels where they would read outside; greying and adding coverage work in place. Rows lie
 * one after another without padding, which the pointer arithmetic throughout depends on.
 */
#include "platform/display/bitmap.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include <SDL_image.h>
#include <png.h>

namespace platform {
namespace detail {
namespace {

constexpr int kChannels = 4;
// At this limit a square bitmap takes 64 MiB.
constexpr int kLargestSide = 4096;

// The nearest row inside the bitmap.
const std::uint8_t* rowAt(const Bitmap& bitmap, int y) {
    return bitmap.pixels.data() + std::clamp(y, 0, bitmap.height - 1) * bitmap.width * kChannels;
}

// A new bitmap whose every pixel is the mean of a square of the source, `step` pixels after the last.
template <int Side>
Bitmap resample(const Bitmap& source, int width, int height, int offset, int step) {
    // Averaging is right only for premultiplied colours; otherwise the hidden colour of clear
    // pixels would bleed into their neighbours.
    Bitmap result = blankBitmap(width, height);
    std::uint8_t* out = result.pixels.data();
    for (int y = 0; y < height; ++y) {
        std::array<const std::uint8_t*, Side> rows{};
        for (int row = 0; row < Side; ++row) rows[row] = rowAt(source, y * step + offset + row);
        for (int x = 0; x < width; ++x) {
            std::array<unsigned, kChannels> sum{};
            for (int column = 0; column < Side; ++column) {
                // Columns outside repeat the edge, as `rowAt` does for rows. Halving a width of 5
                // gives 3 pixels, and the last one reads column 4 twice.
                const int at = std::clamp(x * step + offset + column, 0, source.width - 1) * kChannels;
                for (const std::uint8_t* row : rows) {
                    for (int c = 0; c < kChannels; ++c) sum[c] += row[at + c];
                }
            }
            for (const unsigned channel : sum) *out++ = static_cast<std::uint8_t>(channel / (Side * Side));
        }
    }
    return result;
}

bool drawable(const SurfacePtr& surface) {
    return surface && surface->w > 0 && surface->h > 0 && std::max(surface->w, surface->h) <= kLargestSide;
}

// Straight into the bitmap. Going through a surface would take twice the memory, and twice the time.
std::optional<Bitmap> readPng(const std::string& path) {
    png_image png{.version = PNG_IMAGE_VERSION};
    // Releases what libpng holds on every way out, including the early returns.
    const std::unique_ptr<png_image, void (*)(png_imagep)> closer(&png, png_image_free);
    // Only the header has been read here, so an oversized picture is refused before memory is set
    // aside for it.
    if (!png_image_begin_read_from_file(&png, path.c_str()) || std::max(png.width, png.height) > kLargestSide)
        return std::nullopt;

    // Has to be set between the two reading calls: it makes libpng convert any kind of PNG to four
    // bytes a pixel, the size that the bitmap is given.
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap = blankBitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    return bitmap;
}

std::optional<Bitmap> readOtherFormat(const std::string& path) {
    SurfacePtr surface(IMG_Load(path.c_str()));
    if (!drawable(surface)) return std::nullopt;
    // The converted surface is made while the old one still exists, and only then does `reset`
    // free the old one. RGBA32 means this order of bytes in memory on any processor.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;

    Bitmap bitmap = blankBitmap(surface->w, surface->h);
    std::memcpy(bitmap.pixels.data(), surface->pixels, bitmap.pixels.size());  // such rows need no padding
    return bitmap;
}

void premultiply(Bitmap& bitmap) {
    std::uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
    for (std::uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += kChannels) {
        // Opaque pixels would come out unchanged. For others the division rounds down, so no
        // colour exceeds its alpha: 200 at alpha 128 becomes 100.
        if (pixel[3] == 255) continue;
        for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>(pixel[c] * pixel[3] / 255);
    }
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Bitmap blankBitmap(int width, int height) {
    // Widened before multiplying, so that the product is not computed in `int`. The vector starts
    // as zeros, which is fully transparent.
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kChannels)};
}

std::optional<Bitmap> loadBitmap(const std::string& path) {
    std::optional<Bitmap> bitmap = readPng(path);
    if (!bitmap) bitmap = readOtherFormat(path);
    if (bitmap) premultiply(*bitmap);
    return bitmap;
}

void addCoverage(Bitmap& target, const SDL_Surface& surface, int left, int top) {
    // The loops visit only pixels that lie in both: with a `top` of -3 they begin at row 3 of the
    // surface. The surface must have four bytes a pixel.
    for (int y = std::max(0, -top); y < std::min(surface.h, target.height - top); ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = std::max(0, -left); x < std::min(surface.w, target.width - left); ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, row + x * kChannels, kChannels);
            const auto alpha = static_cast<std::uint8_t>(pixel >> surface.format->Ashift);
            std::uint8_t* out = &target.pixels[((top + y) * target.width + left + x) * kChannels];
            // Alpha in all four channels is premultiplied white. Taking the larger value lets
            // overlapping letters join instead of erasing each other.
            std::memset(out, std::max(*out, alpha), kChannels);
        }
    }
}

Bitmap halved(const Bitmap& source) {
    // Odd sides round up, so a side of 1 stays 1 and never becomes 0.
    return resample<2>(source, (source.width + 1) / 2, (source.height + 1) / 2, 0, 2);
}

Bitmap softened(const Bitmap& source) {
    // The offset of -1 centres each 3 x 3 square on its own pixel.
    return resample<3>(source, source.width, source.height, -1, 1);
}

Bitmap bordered(const Bitmap& source) {
    Bitmap result = blankBitmap(source.width + 2, source.height + 2);
    // An empty bitmap has no edge to repeat, and `rowAt` needs at least one row.
    if (source.pixels.empty()) return result;
    const std::size_t row = static_cast<std::size_t>(source.width) * kChannels;
    std::uint8_t* out = result.pixels.data();
    for (int y = -1; y <= source.height; ++y, out += row + 2 * kChannels) {
        const std::uint8_t* in = rowAt(source, y);
        std::memcpy(out, in, kChannels);
        std::memcpy(out + kChannels, in, row);
        std::memcpy(out + kChannels + row, in + row - kChannels, kChannels);
    }
    return result;
}

void makeGrey(Bitmap& bitmap) {
    for (std::size_t at = 0; at < bitmap.pixels.size(); at += kChannels) {
        std::uint8_t* pixel = &bitmap.pixels[at];
        // The weights add up to 256, so white stays 255 after the shift. Alpha is left alone, and
        // the grey cannot exceed it because none of the three colours does.
        std::memset(pixel, (77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) >> 8, 3);
    }
}

}  // namespace detail

bool isPicture(const std::string& bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return false;
    // Only the two formats of photos: bytes from the network reach no other decoder.
    const bool photo = IMG_isPNG(stream) || IMG_isJPG(stream);
    // Decodes the whole picture, as a good signature says nothing of the rest. The 0 leaves the
    // stream open, so it is closed exactly once, below.
    const detail::SurfacePtr surface(photo ? IMG_Load_RW(stream, 0) : nullptr);
    SDL_RWclose(stream);
    return detail::drawable(surface);
}

bool savePng(const Bitmap& bitmap, const std::string& path) {
    // The surface borrows the bitmap's pixels and does not free them. Saving only reads them,
    // which is why the `const` may be cast away.
    const detail::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width,
                                           bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace platform
