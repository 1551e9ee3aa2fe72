#include <algorithm>
#include <memory>
#include <span>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "assets/files.hpp"

namespace assets {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

double shareDrawn(const SDL_Surface& rgba) {
    const std::span pixels(static_cast<const SDL_Color*>(rgba.pixels),
                           static_cast<std::size_t>(rgba.w * rgba.h));
    const auto drawn = std::ranges::count_if(pixels, [](SDL_Color pixel) { return pixel.a > 16; });
    return static_cast<double>(drawn) / static_cast<double>(pixels.size());
}

TEST(Pictures, NoneIsBlank) {
    const auto names = filesIn(rendered, ".png");
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        const Surface picture(IMG_Load((rendered / name).c_str()), SDL_FreeSurface);
        ASSERT_TRUE(picture) << name << ": " << IMG_GetError();
        const Surface rgba(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0),
                           SDL_FreeSurface);
        EXPECT_GT(shareDrawn(*rgba), 0.002) << name;
    }
}

}  // namespace
}  // namespace assets
