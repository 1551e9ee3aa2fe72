#include "platform/display/bitmap.hpp"

#include <algorithm>
#include <cstring>

#include <SDL_image.h>

namespace platform {
namespace detail {
namespace {

constexpr int kChannels = 4;
constexpr int kLargestSide = 4096;

// The nearest pixel inside the bitmap.
const std::uint8_t* pixelAt(const Bitmap& bitmap, int x, int y) {
    const int index = std::clamp(y, 0, bitmap.height - 1) * bitmap.width + std::clamp(x, 0, bitmap.width - 1);
    return bitmap.pixels.data() + index * kChannels;
}

// A new bitmap whose every pixel is the mean of a square of the source, `step` pixels after the last.
Bitmap resample(const Bitmap& source, int width, int height, int offset, int step, int side) {
    Bitmap result = blankBitmap(width, height);
    std::uint8_t* out = result.pixels.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int sum[kChannels] = {};
            for (int i = 0; i < side * side; ++i) {
                const auto* in = pixelAt(source, x * step + offset + i % side, y * step + offset + i / side);
                for (int c = 0; c < kChannels; ++c) sum[c] += in[c];
            }
            for (const int channel : sum) *out++ = static_cast<std::uint8_t>(channel / (side * side));
        }
    }
    return result;
}

bool drawable(const SurfacePtr& surface) {
    return surface && surface->w > 0 && surface->h > 0 && std::max(surface->w, surface->h) <= kLargestSide;
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Bitmap blankBitmap(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kChannels)};
}

std::optional<Bitmap> loadBitmap(const std::string& path) {
    SurfacePtr surface(IMG_Load(path.c_str()));
    if (!drawable(surface)) return std::nullopt;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) return std::nullopt;
    }

    Bitmap bitmap = blankBitmap(surface->w, surface->h);
    std::uint8_t* out = bitmap.pixels.data();
    for (int y = 0; y < surface->h; ++y) {
        const auto* in = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x, in += kChannels, out += kChannels) {
            if (in[3] == 0) continue;
            std::memcpy(out, in, kChannels);
            if (in[3] == 255) continue;
            for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(in[c] * in[3] / 255);
        }
    }
    return bitmap;
}

void addCoverage(Bitmap& target, const SDL_Surface& surface, int left, int top) {
    for (int y = std::max(0, -top); y < std::min(surface.h, target.height - top); ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = std::max(0, -left); x < std::min(surface.w, target.width - left); ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, row + x * kChannels, kChannels);
            const auto alpha = static_cast<std::uint8_t>(pixel >> surface.format->Ashift);
            std::uint8_t* out = &target.pixels[((top + y) * target.width + left + x) * kChannels];
            std::memset(out, std::max(*out, alpha), kChannels);
        }
    }
}

Bitmap halved(const Bitmap& source) {
    return resample(source, (source.width + 1) / 2, (source.height + 1) / 2, 0, 2, 2);
}

Bitmap softened(const Bitmap& source) {
    return resample(source, source.width, source.height, -1, 1, 3);
}

Bitmap bordered(const Bitmap& source) {
    return resample(source, source.width + 2, source.height + 2, -1, 1, 1);
}

void makeGrey(Bitmap& bitmap) {
    for (std::size_t at = 0; at < bitmap.pixels.size(); at += kChannels) {
        std::uint8_t* pixel = &bitmap.pixels[at];
        std::memset(pixel, (77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) >> 8, 3);
    }
}

}  // namespace detail

bool isPicture(const std::string& bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return false;
    // Only the two formats of photos: bytes from the network reach no other decoder.
    const bool photo = IMG_isPNG(stream) || IMG_isJPG(stream);
    const detail::SurfacePtr surface(photo ? IMG_Load_RW(stream, 0) : nullptr);
    SDL_RWclose(stream);
    return detail::drawable(surface);
}

bool savePng(const Bitmap& bitmap, const std::string& path) {
    const detail::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width,
                                           bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace platform
