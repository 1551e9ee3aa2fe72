#include "platform/display/textures.hpp"

#include <algorithm>

#include <GLES2/gl2.h>

#include "platform/display/bitmap.hpp"

namespace platform::detail {
namespace {

constexpr int kPageSide = 1024;
constexpr int kLargestShared = 160;
constexpr std::size_t kBudget = std::size_t{8} << 20;

GLuint makeTexture(int width, int height, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

Region upload(const Bitmap& bitmap) {
    return {.texture = makeTexture(bitmap.width, bitmap.height, bitmap.pixels.data()),
            .pixels = {bitmap.width, bitmap.height}};
}

}  // namespace

Region Textures::picture(const Picture& picture, Variant variant) {
    if (picture.path.empty()) return {};
    const int form = variant.halvings << 3 | variant.grey << 2 | variant.blur << 1 | int{variant.mask};
    const auto [entry, isNew] = loaded_.try_emplace({&picture, form});
    if (isNew) entry->second = load(picture, variant);
    entry->second.lastUse = frame_;
    return entry->second.region;
}

Textures::PictureEntry Textures::load(const Picture& picture, Variant variant) {
    ++loadedThisFrame_;
    std::optional<Bitmap> bitmap = decoder_.take(picture.path);
    if (!bitmap) {
        pictures_.reportUnreadable(picture);
        return {};
    }
    for (int i = 0; i < variant.halvings; ++i) bitmap = halved(*bitmap);
    // Blurring once here costs nothing on every later frame.
    if (variant.blur) bitmap = softened(halved(halved(*bitmap)));
    if (variant.grey) makeGrey(*bitmap);

    if (picture.shipped && !variant.mask && std::max(bitmap->width, bitmap->height) <= kLargestShared) {
        return {pack(*bitmap)};
    }
    bytes_ += bitmap->pixels.size();
    return {upload(*bitmap), bitmap->pixels.size()};
}

Region Textures::pack(const Bitmap& bitmap) {
    const Bitmap cell = bordered(bitmap);
    if (!pages_.empty() && pages_.back().x + cell.width > kPageSide) {
        Page& full = pages_.back();
        full = {.texture = full.texture, .y = full.y + full.rowHeight};
    }
    if (pages_.empty() || pages_.back().y + cell.height > kPageSide) {
        pages_.push_back({makeTexture(kPageSide, kPageSide, nullptr)});
    }

    Page& page = pages_.back();
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, page.x, page.y, cell.width, cell.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    cell.pixels.data());
    constexpr double texel = 1.0 / kPageSide;
    const Bounds uv{(page.x + 1) * texel, (page.y + 1) * texel, (page.x + 1 + bitmap.width) * texel,
                    (page.y + 1 + bitmap.height) * texel};
    page.x += cell.width;
    page.rowHeight = std::max(page.rowHeight, cell.height);
    return {page.texture, uv, {bitmap.width, bitmap.height}};
}

Region Textures::text(const std::shared_ptr<const TextLayout>& layout) {
    const auto [entry, isNew] = texts_.try_emplace(layout.get());
    if (isNew) entry->second = {layout, upload(fonts_.rasterise(*layout))};
    return entry->second.region;
}

bool Textures::holds(const Picture& picture) const {
    const auto variant = loaded_.lower_bound({&picture, 0});
    return variant != loaded_.end() && variant->first.first == &picture;
}

void Textures::beginFrame() {
    loadedThisFrame_ = 0;
    for (const Picture* picture : pictures_.lastAskedFor()) {
        const bool worthAThread =
            picture->shipped && std::max(picture->pixels.w, picture->pixels.h) > kLargestShared;
        if (worthAThread && !holds(*picture)) decoder_.start(picture->path, picture->pixels);
    }
}

void Textures::endFrame() {
    decoder_.forgetUnclaimed();
    std::erase_if(texts_, [](const auto& entry) {
        const bool orphan = entry.second.layout.use_count() == 1;
        if (orphan) glDeleteTextures(1, &entry.second.region.texture);
        return orphan;
    });
    dropUnusedPictures();
    ++frame_;
}

void Textures::dropUnusedPictures() {
    const auto age = [this](const auto& entry) {
        return entry.second.bytes ? frame_ - entry.second.lastUse : 0;
    };
    while (bytes_ > kBudget) {
        const auto oldest = std::ranges::max_element(loaded_, {}, age);
        if (age(*oldest) == 0) return;
        glDeleteTextures(1, &oldest->second.region.texture);
        bytes_ -= oldest->second.bytes;
        loaded_.erase(oldest);
    }
}

int Textures::count() const {
    const auto own = std::ranges::count_if(loaded_, [](const auto& entry) { return entry.second.bytes > 0; });
    return static_cast<int>(own + texts_.size() + pages_.size());
}

}  // namespace platform::detail
