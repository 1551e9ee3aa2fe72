// Work on pixels before they become textures. Every colour here is premultiplied by its alpha.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/window.hpp"

struct SDL_Surface;

namespace platform::detail {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Bitmap blankBitmap(int width, int height);
std::optional<Bitmap> loadBitmap(const std::string& path);

// Paints white wherever the surface is opaque, with its top-left corner at (left, top).
void addCoverage(Bitmap& target, const SDL_Surface& surface, int left, int top);

Bitmap halved(const Bitmap& source);
Bitmap softened(const Bitmap& source);
// One pixel larger on every side, by repeating the edge.
Bitmap bordered(const Bitmap& source);
void makeGrey(Bitmap& bitmap);

}  // namespace platform::detail
